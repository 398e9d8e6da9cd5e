#pragma once

#include "core/OptionsLists.h"
#include "platform/CommonDialogs.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

class UZRfc;

// The Options dialog: copies of the general settings in seven tabs. Nothing outside the dialog
// changes until OK, which stores the values and applies them to the running program at once;
// Cancel and the close box drop every edit. Each opening builds it anew from the settings.
class frmTavSettings final : public QDialog, public ApplicationRows, public ViewerRows
{
    Q_OBJECT
public:
    explicit frmTavSettings(QWidget *parent = nullptr);
    ~frmTavSettings() override;

    // The tabs, in their order, and the help topic of each.
    static constexpr int TabCount = 7;
    static int HelpTopicOfTab(int tab); // tab from 0
    // Shows tab (from 0) and points the help key at its topic.
    void SelectTab(int tab);
    int HelpTopic() const { return m_helpTopic; }

    // ---- Lists (ApplicationRows, ViewerRows) ----
    void vbAddFileItem(const QString &lpLocalFolder, const QString &sFileName,
                       const QString &AppName, bool ForAppending) override;
    void SetSelectedViewer(const QString &name, const QString &path) override;
    // A folder row: text CtlPathName, path CtlPath without its trailing "/".
    void AddPathToList(const QString &CtlPathName, const QString &CtlPath);

    // ---- The buttons' work, also reached from the keyboard ----
    void ChooseFolder();
    void LocateViewer();
    void RemoveViewer();
    void AddApplication();
    void EditApplication();
    void RemoveApplication();
    // OK: false when the e-mail check kept the dialog open.
    bool AcceptChanges();

    // The disk search of the Locate button for the first two viewers; tests replace it.
    std::function<QString(const QString &fileName)> FindExecutable;

    // ---- Controls ----
    QTabBar *const TabStrip1;
    QStackedWidget *const Pages;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    CommonDialog CmDialog1;
    UZRfc *const UZRfc1;

    // General
    QFrame *const PicGeneral; // objectName "PicGénéral"
    QGroupBox *const LabelStartUp;
    QCheckBox *const CNewDocOnStartup;
    QCheckBox *const CUserDefTags;
    QGroupBox *const LabelToolbars;
    QCheckBox *const CStandardToolbar;
    QCheckBox *const CHtmlToolbar;
    QCheckBox *const CViewersToolbar;
    QGroupBox *const Frame1;
    QComboBox *const CharSetList;
    QGroupBox *const Frame3;
    QComboBox *const CSaveFormat;
    QGroupBox *const Frame2;
    QCheckBox *const CFullPath;
    QGroupBox *const LabelLanguage;
    QRadioButton *const CVersionFrancaise;
    QRadioButton *const CVersionAnglaise;
    QLabel *const Image1_0;
    QLabel *const Image1_1;
    // Html Viewers
    QFrame *const PicNavigateurs;
    QTreeWidget *const BrowserList;
    QPushButton *const cmdLocate;
    QPushButton *const cmdRemove;
    // Folders
    QFrame *const PicDirectory;
    QTreeWidget *const PathList;
    QPushButton *const cmdChange;
    // Menus
    QFrame *const PicMenus;
    QCheckBox *const CShowMath;
    QCheckBox *const CShowWizards;
    // User
    QFrame *const PicUser;
    QGroupBox *const LabelUser;
    QLabel *const Label8;
    QLineEdit *const CUserName;
    QLabel *const Label9;
    QLineEdit *const CEmailAddress;
    QCheckBox *const CUserDefault;
    // Hosts
    QFrame *const PicHosts;
    QGroupBox *const LabelHTTP;
    QLabel *const lblHTTPName;
    QLineEdit *const CHTTPName;
    QLabel *const lblHTTPUrl;
    QLineEdit *const CHostProtocol_0;
    QLineEdit *const CHTTPUrl;
    QLabel *const lblHTTPPort;
    QLineEdit *const CHTTPPort;
    QCheckBox *const CHTTPDefault;
    QGroupBox *const LabelFTP;
    QLabel *const lblFTPName;
    QLineEdit *const CFTPName;
    QLabel *const lblFTPUrl;
    QLineEdit *const CHostProtocol_1;
    QLineEdit *const CFTPUrl;
    QLabel *const lblFTPLogin;
    QLineEdit *const CFTPLogin;
    QLabel *const lblFTPPort;
    QLineEdit *const CFTPPort;
    // External Applications
    QFrame *const PicApplications;
    QTreeWidget *const ApplicationsList;
    QPushButton *const cmdAppAdd;
    QPushButton *const cmdAppEdit;
    QPushButton *const cmdAppRemove;

    // True when the shared icon list serves ApplicationsList; until then no row is added.
    bool IconListsAttached = false;
    // The last press on PathList was a plain left click.
    bool IsFolderClick = false;

    // The viewer rows' shared values, in the rows' order, and the folder rows'.
    static QList<QString *> ViewerValues();
    static QList<QString *> FolderValues();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void Load();
    void ConnectHandlers();
    void SelectCharacterSet(const QString &charSet);
    void UpdateViewerButtons();
    void UpdateApplicationButtons();
    void UpdateUserStates();
    void UpdateHttpStates();
    void UpdateFtpStates();
    bool PortKey(QLineEdit &box, QKeyEvent &key);
    void SelectBrowserFile();
    void ShowOtherViewerDialog();
    void ShowApplicationDialog(bool edit);
    QTreeWidgetItem *SelectedRow(QTreeWidget &list) const;

    // OK's steps.
    void TakeValuesBack(bool &fullPath, QStringList &viewersBefore);
    void ApplyToEditor(bool fullPath, const QStringList &viewersBefore, bool languageChanged);

    int m_helpTopic = 14;
};

// Tools > Options: builds the dialog from the settings, shows it over the main window and
// returns once OK or Cancel closed it.
void ShowOptionsDialog();

// The port a port box gives: its number when it is a port (1 to 65535), else the default.
int PortFromText(const QString &text, int defaultPort);
// The text a port box keeps after a change: a number above 65535 becomes "65535".
QString LimitPortText(const QString &text);

} // namespace tav
