#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tav {

// The New Project dialog: the name, the root folder (chosen, never typed), the web address, the
// server platform, the FTP address and user ID, and an optional test server. OK checks the name
// and the folder against every stored project.
class frmWpjNewProject final : public QDialog
{
    Q_OBJECT
public:
    explicit frmWpjNewProject(QWidget *parent = nullptr);

    QTabWidget *const TabStrip1;
    QWidget *const Frame1;
    QLineEdit *const CName;
    QLineEdit *const CLocalDirectory; // read-only: filled by cmdChange
    QPushButton *const cmdChange;
    QLineEdit *const CHTTPRoot;
    QComboBox *const CPlatform; // "Windows", "Unix", "Macintosh" with item data 1, 2, 3
    QLineEdit *const CFTPAddress;
    QLineEdit *const CUserID;
    QGroupBox *const fmServer;
    QLineEdit *const CServerTest;
    QCheckBox *const chkUseServer;
    QPushButton *const CmdOk;
    QPushButton *const cmdCancel;
    QLabel *const Label1; // root folder
    QLabel *const Label2; // name
    QLabel *const Label3; // FTP address
    QLabel *const Label4; // FTP user ID
    QLabel *const Label5; // web address
    QLabel *const Label6; // server platform

    bool HitOk = false;
    bool CanUnload = false;

    // OK is offered once the folder is chosen and the name holds more than blanks.
    void SetCmdOk();
    // The message of the first stored project that has the typed name or the chosen folder,
    // shown with the focus in the field; false then. True when no project has either.
    bool PassesDuplicateChecks();

private:
    void ChangeFolder();
    void BuildLayout();
};

} // namespace tav
