#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tav {

// The one-line prompt. The caller sets the window title, runs exec(), then reads HitOk and
// CText. OK and Cancel hide the dialog (which ends exec()); so does closing it from its frame
// while CanUnload is false. Destroying the object is the unload.
class frmComSingleText final : public QDialog
{
    Q_OBJECT
public:
    explicit frmComSingleText(QWidget *parent = nullptr);

    QGroupBox *const Frame1;
    QLineEdit *const CText;
    QPushButton *const CmdOk;
    QPushButton *const cmdCancel;

    bool HitOk = false;
    // True lets a close from the window frame through; the caller sets it before the unload.
    bool CanUnload = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
};

} // namespace tav
