#pragma once

#include "platform/CommonDialogs.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tav {

// What the external-application and the other-viewer dialogs share: a program path chosen with
// the open dialog and a name the user types. OK is enabled exactly while both hold text. Each
// dialog writes its result into the Options dialog and closes itself.
class ProgramPrompt : public QDialog
{
    Q_OBJECT
public:
    QGroupBox *const LabelOther;
    QLabel *const LabelEmOther;
    QLineEdit *const COther; // locked: only the file choice changes it
    QPushButton *const cmdOtLocate;
    QLabel *const LabelOtherName;
    QLineEdit *const COtherName;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    CommonDialog CmDialog1;

protected:
    // captionEntry names the window caption's text.
    ProgramPrompt(QWidget *parent, const char16_t *captionEntry);
    // The path changed: the name box, and what the dialog adds, follow it.
    virtual void PathChanged();
    void UpdateOk();

private:
    // Chooses a program for CtlViewer; the focus goes to it. A cancelled choice changes nothing.
    void SelectFile(QLineEdit &CtlViewer);
};

} // namespace tav
