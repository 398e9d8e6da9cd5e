#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace tav {

// The HTML engine's META dialog: a name or an HTTP header, and its content.
class frmHtmlMeta final : public QDialog
{
    Q_OBJECT
public:
    // language: 1 French, else English.
    frmHtmlMeta(QWidget *parent, int language);

    QComboBox *const MetaKind; // 0 name, 1 http-equiv
    QComboBox *const MetaName; // offers the names used before
    QComboBox *const MetaContent;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;
};

} // namespace tav
