#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

// The first bookmark whose URL is the text (whole word) or begins with it, case aside.
QTreeWidgetItem *FindUrlRow(const QTreeWidget &list, const QString &text, bool wholeWord);

// Asks for the text of a URL to find: a scheme prefix, the rest, and whether it is the whole URL.
class frmUmrShortCutFind final : public QDialog
{
    Q_OBJECT
public:
    explicit frmUmrShortCutFind(QWidget *owner);

    QComboBox *const CResource;
    QLineEdit *const CUrl;
    QCheckBox *const CWhole;
    QPushButton *const cmdFind;
    QPushButton *const cmdCancel;

    // The text to find; empty when cancelled.
    QString SearchText() const;
};

} // namespace tav
