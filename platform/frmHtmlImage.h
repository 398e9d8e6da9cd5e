#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tav {

// The HTML engine's image dialog: the picture (typed, chosen from the pictures used before or
// browsed for), its alternative text, size, border and alignment.
class frmHtmlImage final : public QDialog
{
    Q_OBJECT
public:
    // language: 1 French, else English; startFolder: where browsing starts.
    frmHtmlImage(QWidget *parent, int language, const QString &startFolder);

    QComboBox *const ImageSource;
    QPushButton *const cmdBrowse;
    QLineEdit *const AltText;
    QSpinBox *const ImageWidth; // 0: not given
    QSpinBox *const ImageHeight;
    QSpinBox *const ImageBorder; // -1: not given
    QComboBox *const ImageAlign; // first entry: not given
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

private:
    void Browse();
    int m_language;
    QString m_startFolder;
};

} // namespace tav
