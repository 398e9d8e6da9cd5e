/*
 * Takes the options dialog's values into the shared settings and then into the running editor.
 * ShowOptionsDialog builds and runs the dialog. AcceptChanges checks the e-mail address, lets
 * TakeValuesBack store the controls, then lets ApplyToEditor update menus, toolbars and captions.
 * The old viewers, language and full-path choice are held apart so that the last step can tell
 * what changed. Without an editor window the values are still stored and the display steps are
 * skipped.
 */
#include "core/frmTavSettings.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DataFolders.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/MenuCaptions.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace tav {

static constexpr int kDefaultHttpPort = 80;
static constexpr int kDefaultFtpPort = 21;
static constexpr int kMaxPort = 65535;

// Gives defaultPort for anything but a number from 1 to 65535. With a default of 80, "8080" gives
// 8080, while "0", "70000" and an empty text give 80.
int PortFromText(const QString &text, int defaultPort)
{
    // digits only: a pasted sign, blank or letter is no port
    for (QChar c : text) {
        if (!c.isDigit() || c.unicode() > 127)
            return defaultPort;
    }
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && port >= 1 && port <= kMaxPort ? port : defaultPort;
}

QString LimitPortText(const QString &text)
{
    // The wide type lets a number beyond the int range, such as 3000000000, still be seen as too
    // high and capped to 65535.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok && value > kMaxPort ? QString::number(kMaxPort) : text;
}

bool frmTavSettings::AcceptChanges()
{
    // 1. An address for the default user must be one.
    const QString email = CEmailAddress->text();
    // The address is checked only while CUserDefault is ticked, and an empty one passes. Nothing
    // is stored yet, so returning false leaves the settings alone and the dialog open.
    if (!email.isEmpty() && CUserDefault->isChecked() && !email.contains(u'@')) {
        Utility().ShowMessage(ApplicationTitle(), email + Texts().Text(u"InvalidEmailText"),
                              vbExclamation);
        CEmailAddress->setFocus();
        return false;
    }
    // 2. From here every step runs to the end under the hourglass.
    HourglassPointer hourglass;
    bool fullPath = false;
    QStringList viewersBefore;
    const int languageBefore = App().gLangue;
    TakeValuesBack(fullPath, viewersBefore);
    ApplyToEditor(fullPath, viewersBefore, App().gNewLangue != languageBefore);
    // 23. The dialog goes last, once the program shows the new state.
    accept();
    return true;
}

// Steps 3 to 15: the controls back into the shared values, and the data files after their folder.
void frmTavSettings::TakeValuesBack(bool &fullPath, QStringList &viewersBefore)
{
    GeneralSettings &s = App().settings;
    s.gNewDocOnStartUp = CNewDocOnStartup->isChecked();
    s.gShowUserTags = CUserDefTags->isChecked();
    s.gShowMainToolbar = CStandardToolbar->isChecked();
    s.gShowHtmlTagsToolbar = CHtmlToolbar->isChecked();
    s.gShowViewersToolbar = CViewersToolbar->isChecked();
    // With neither button checked, gNewLangue keeps the current language that ShowOptionsDialog
    // put there, so no change is seen later.
    if (CVersionFrancaise->isChecked())
        App().gNewLangue = 1;
    else if (CVersionAnglaise->isChecked())
        App().gNewLangue = 2;
    // with no entry selected the stored character set stays
    if (CharSetList->currentIndex() >= 0)
        s.gCharacterSet = CharSetList->currentText();
    if (CSaveFormat->currentIndex() >= 0)
        s.gSaveFormat = CSaveFormat->currentData().toInt();

    // Handed back instead of stored, since ApplyToEditor still needs the old gShowFullPath to see
    // a change.
    fullPath = CFullPath->isChecked();
    // These are pointers to the stored paths, so the old texts must be copied before the second
    // loop overwrites them. Row n of BrowserList must belong to entry n.
    const QList<QString *> viewers = ViewerValues();
    for (const QString *viewer : viewers)
        viewersBefore << *viewer;
    for (int row = 0; row < viewers.size(); ++row)
        *viewers[row] = BrowserList->topLevelItem(row)->text(1);
    const QTreeWidgetItem *other = BrowserList->topLevelItem(int(viewers.size()) - 1);
    s.gViewerOtherName = other->text(1).isEmpty() ? QString() : other->text(0);

    // Saved before the folder loop overwrites gDataFiles; the comparison after it decides whether
    // the data files move.
    s.gOldDataFiles = s.gDataFiles;
    const QList<QString *> folders = FolderValues();
    for (int row = 0; row < folders.size(); ++row)
        *folders[row] = Utility().WithBackslash(PathList->topLevelItem(row)->text(1));
    // folders are compared as the file system does: "Data" and "data" are two folders
    if (s.gDataFiles != s.gOldDataFiles) {
        MoveDataFiles();
        if (EditorWindow *editor = TheEditor())
            editor->ApplySettingsToEngines();
    }
    s.gOldDataFiles.clear();

    s.gUserName = CUserName->text();
    // Without a user name the address and the default mark are dropped, whatever their boxes hold.
    if (!s.gUserName.isEmpty()) {
        s.gUserEMail = CEmailAddress->text();
        if (!s.gUserEMail.isEmpty())
            s.gUserDefault = CUserDefault->isChecked();
    } else {
        s.gUserEMail.clear();
        s.gUserDefault = false;
    }

    s.gHTTPUrl = CHTTPUrl->text();
    // An empty address resets the whole group, so no name or port of a former server stays behind.
    if (!s.gHTTPUrl.isEmpty()) {
        s.gHTTPUrl = TrimSlashes(s.gHTTPUrl);
        s.gHTTPName = CHTTPName->text();
        s.gHTTPPort = PortFromText(CHTTPPort->text(), kDefaultHttpPort);
        s.gHTTPDefault = CHTTPDefault->isChecked();
    } else {
        s.gHTTPName.clear();
        s.gHTTPPort = kDefaultHttpPort;
        s.gHTTPDefault = false;
    }
    s.gFTPUrl = CFTPUrl->text();
    if (!s.gFTPUrl.isEmpty()) {
        s.gFTPUrl = TrimSlashes(s.gFTPUrl);
        s.gFTPName = CFTPName->text();
        s.gFTPPort = PortFromText(CFTPPort->text(), kDefaultFtpPort);
        s.gFTPLogin = CFTPLogin->text();
    } else {
        s.gFTPName.clear();
        s.gFTPLogin.clear();
        s.gFTPPort = kDefaultFtpPort;
    }
    s.gShowWizardsMenu = CShowWizards->isChecked();
    s.gShowMathMenu = CShowMath->isChecked();
}

// Steps 16 to 22: the running program takes the new values.
void frmTavSettings::ApplyToEditor(bool fullPath, const QStringList &viewersBefore,
                                   bool languageChanged)
{
    GeneralSettings &s = App().settings;
    EditorWindow *editor = TheEditor();
    // gLangue changes even without an editor, and before the calls that relabel the window.
    if (languageChanged) {
        App().gLangue = App().gNewLangue;
        if (editor) {
            editor->SetEnginesLanguage();
            editor->ApplyLanguage();
            editor->ResizeLists();
        }
    }
    if (!editor) {
        s.gShowFullPath = fullPath;
        return;
    }
    // toolbars, then the Wizards and Mathematics menus
    editor->ApplyToolbarsAndMenus();

    QStringList viewersNow;
    for (const QString *viewer : ViewerValues())
        viewersNow << *viewer;
    if (viewersNow != viewersBefore)
        editor->RefreshViewerCommands();

    // Must come before the assignment below, which would make both sides equal and leave open
    // documents with their old captions.
    if (fullPath != s.gShowFullPath && App().gDocCount > 0)
        editor->ShowDocumentCaptions(fullPath);
    s.gShowFullPath = fullPath;

    const QList<QAction *> apps = editor->ControlArrays().value(QStringLiteral("mnuExternalApp"));
    // Entry 0 is the separator, so menu entry n shows list row n - 1. All entries are hidden
    // first: after going from five applications to three, entries 4 and 5 must not linger.
    for (int i = 1; i < apps.size(); ++i) {
        if (QAction *item = apps.at(i)) {
            SetNamedMenuEntry(*item, i - 1, QString(), QString());
            item->setText(QString());
            item->setVisible(false);
        }
    }
    const int rows = ApplicationsList->topLevelItemCount();
    for (int n = 1; n <= rows; ++n) {
        const QTreeWidgetItem *row = ApplicationsList->topLevelItem(n - 1);
        if (QAction *item = apps.value(n)) {
            SetNamedMenuEntry(*item, n - 1, row->text(0), row->text(1));
            item->setVisible(true);
        }
    }
    if (QAction *separator = apps.value(0))
        separator->setVisible(rows > 0);

    editor->UpdateCommandStates();
}

void ShowOptionsDialog()
{
    App().gNewLangue = App().gLangue;
    EditorWindow *editor = TheEditor();
    QWidget *owner = editor ? &editor->Frame() : nullptr;
    {
        // This scope destroys the dialog before its owner is activated again.
        std::unique_ptr<frmTavSettings> dialog;
        {
            // The hourglass covers only building and centring, and is gone before exec() waits for
            // the user.
            HourglassPointer hourglass;
            dialog = std::make_unique<frmTavSettings>(owner);
            if (owner) {
                dialog->adjustSize();
                CenterFormOverForm(*owner, *dialog);
            }
        }
        dialog->exec();
    }
    if (owner)
        owner->activateWindow();
}

} // namespace tav
