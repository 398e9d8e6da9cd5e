#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tav {

class PagePropertiesBlock;

// The open project's properties: its name, addresses, server platform and test server; the
// defaults of its new pages (background picture, watermark, colours); its internal style text
// and external style sheet. The root folder and the creation date are shown, not edited. While
// the dialog is open the HTML engine's style editor writes into the internal style box, and its
// insertions are no change of the active document. Apply stores everything; Cancel or the
// close box discards it.
class frmWpjProjectInfo final : public QDialog
{
    Q_OBJECT
public:
    explicit frmWpjProjectInfo(QWidget *parent = nullptr);
    ~frmWpjProjectInfo() override;

    QTabWidget *const TabStrip1;
    QWidget *const picProject;
    QWidget *const PicBackground;
    QWidget *const PicStyle;
    QLineEdit *const CName;
    QLineEdit *const CLocalDirectory;
    QLineEdit *const CHTTPRoot;
    QComboBox *const CPlatform; // "Windows", "Unix", "Macintosh" with item data 1, 2, 3
    QLineEdit *const CFTPAddress;
    QLineEdit *const CUserID;
    QLineEdit *const CDateCreated;
    QGroupBox *const fmServer;
    QLineEdit *const CServerTest;
    QCheckBox *const chkUseServer;
    PagePropertiesBlock *const Block;
    QGroupBox *const picInternalStyle;
    QPlainTextEdit *const CInternalStyle;
    QPushButton *const CmdStyle;
    QLabel *const lblExternal;
    QLineEdit *const CExternalStyle;
    QPushButton *const CmdStyle2;
    QPushButton *const CmdApply;
    QPushButton *const cmdCancel;
    QLabel *const Label1,
        *const Label2, *const Label3, *const Label4, *const Label5, *const Label6, *const Label12;

    // Copies the controls into the current project, its stored project and its section.
    void Apply();
    // The Select File dialog for the background picture (kind 1) or the style sheet (kind 2).
    void SelectInto(QLineEdit &field, int kind);

private:
    void BuildLayout();
    void LoadValues();
};

// Shows the properties of the open project, owned by the explorer.
void ShowProjectProperties();

} // namespace tav
