// Every window of the program, opened as the user opens it, in French and in English: no
// caption, button, check box, tab or column header cut, no field narrower than what it holds,
// no caption in the other language.

#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "core/ProgramTools.h"
#include "core/QtTranslations.h"
#include "core/frmTavSettings.h"
#include "database/DatabaseConnection.h"
#include "database/DatabaseOpeners.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentServices.h"
#include "imagemap/ImageMapEditor.h"
#include "mainwindow/CommandIndexes.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/FtpTools.h"
#include "projects/ModProject.h"
#include "projects/ProjectStore.h"
#include "projects/Projects.h"
#include "projects/PublishingTools.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjImportFile.h"
#include "projects/frmWpjProjectsList.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/WholeText.h"
#include "urlmanager/frmUmrShortCut.h"
#include "urlmanager/frmUmrShortCutEdit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <iostream>

namespace tav::test {
namespace {

// One walk in one language: what each window cut, by window.
class Walk
{
public:
    explicit Walk(int language) : m_language(language) {}

    // Looks at the window on each page of each of its tab bars.
    void Look(QWidget &window, const QString &name)
    {
        m_walked << name;
        // Lets pending layout and paint events run, so that the texts are measured at their final
        // sizes.
        QApplication::processEvents();
        QStringList faults = Faults(window);
        for (QTabBar *bar : window.findChildren<QTabBar *>()) {
            // findChildren also descends into child windows. Their bars are left out here, as are
            // bars hidden within this window.
            if (!bar->isVisibleTo(&window) || bar->window() != &window)
                continue;
            const int kept = bar->currentIndex();
            for (int i = 0; i < bar->count(); ++i) {
                // The kept page was looked at before the loop, and a disabled or hidden tab is one
                // the user cannot reach. With three tabs and tab 1 current, only 0 and 2 are
                // turned to.
                if (i == kept || !bar->isTabEnabled(i) || !bar->isTabVisible(i))
                    continue;
                bar->setCurrentIndex(i);
                QApplication::processEvents();
                faults << Faults(window);
            }
            // Put back before the next bar is walked, so that `inside` and the next bar find the
            // window as it opened.
            bar->setCurrentIndex(kept);
        }
        // A text outside the tabs is seen again on each page and would otherwise be listed once
        // per page.
        faults.removeDuplicates();
        if (!faults.isEmpty())
            m_faults.append({name, faults});
    }

    // Opens a modal dialog with `open`, looks at it, runs `inside` while it shows, then closes
    // it. A dialog that was already showing is not the one asked for.
    void Modal(const QString &name, const std::function<void()> &open,
               const std::function<void(QDialog &)> &inside = {})
    {
        // With the variable set, the name goes to stderr and is flushed before the dialog opens,
        // so a walk that hangs shows where it stopped.
        if (qEnvironmentVariableIsSet("TAV_WALK_TRACE"))
            std::cerr << QTime::currentTime().toString(u"mm:ss.zzz").toStdString() << " opening "
                      << name.toStdString() << std::endl;
        // State shared by this call and the timer shots it starts. The entries of `seen` are
        // QPointers, so a deleted dialog turns null and a new one at the same address is not taken
        // for it.
        struct Wait
        {
            bool over = false;
            QList<QPointer<QWidget>> seen;
            // For a call made from another dialog's `inside`, this is that outer dialog, which
            // must not count as the one opened.
            QPointer<QWidget> before = QApplication::activeModalWidget();
            QElapsedTimer clock;
            std::function<void()> poll;
        };
        // The poll function is stored in the object it works on, so it holds only a weak pointer;
        // a shared one would keep the object alive for ever.
        auto wait = std::make_shared<Wait>();
        wait->clock.start();
        // every dialog the command opens, the first one and those that follow it
        wait->poll = [this, name, inside, weak = std::weak_ptr<Wait>(wait)] {
            // A shot still pending when Modal has returned finds the state gone or marked over,
            // and does nothing.
            const std::shared_ptr<Wait> w = weak.lock();
            if (!w || w->over)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QDialog *>(modal);
            // Nothing new on screen: looks again in 10 ms, until 20 seconds have passed since the
            // call began. That time includes what `inside` used.
            if (!modal || modal == w->before || w->seen.contains(modal)) {
                if (w->clock.elapsed() < 20000)
                    QTimer::singleShot(10, qApp, w->poll);
                return;
            }
            const bool first = w->seen.isEmpty();
            w->seen.append(modal);
            // Armed before Look and `inside`, since both can run events for a long while and a
            // dialog that follows must be met in the meantime.
            QTimer::singleShot(10, qApp, w->poll);
            // Another kind of modal window cannot be walked as a dialog. It is recorded as a fault
            // and closed, so that the command waiting on it can return.
            if (!dialog) {
                m_faults.append({name,
                                 {QStringLiteral("a %1 \"%2\" came")
                                      .arg(QString::fromLatin1(modal->metaObject()->className()),
                                           modal->windowTitle())}});
                modal->close();
                return;
            }
            // `inside` may press OK, after which the dialog can be hidden or deleted. The guard
            // lets the closing step below see both.
            QPointer<QDialog> guard(dialog);
            // The first dialog carries the plain name; a message box after it is listed as "Find,
            // then QMessageBox".
            Look(*dialog, first ? name
                                : name + QStringLiteral(", then ") +
                                      QString::fromLatin1(dialog->metaObject()->className()));
            if (first && inside)
                inside(*dialog);
            // closed as its close box closes it, whatever the dialog says to Cancel
            if (guard && guard->isVisible())
                guard->QDialog::done(QDialog::Rejected);
        };
        // Must be armed before open(), which does not return while the dialog shows: the poll runs
        // in the dialog's own event loop and is what ends it.
        QTimer::singleShot(0, qApp, wait->poll);
        open();
        QApplication::processEvents();
        // Stops the polling before the result is read, so that a later dialog is not charged to
        // this name.
        wait->over = true;
        if (wait->seen.isEmpty())
            m_faults.append({name, {QStringLiteral("did not open")}});
    }

    // A menu item or button that opens a modal dialog: it must be there to choose.
    void Trigger(const QString &name, QAction *item,
                 const std::function<void(QDialog &)> &inside = {})
    {
        // A missing action, such as value() gives for an index out of range, is noted like a
        // hidden or disabled one, and the walk goes on to the next window.
        if (!item || !item->isVisible() || !item->isEnabled()) {
            m_faults.append({name, {QStringLiteral("its command is not offered")}});
            return;
        }
        Modal(
            name, [item] { item->trigger(); }, inside);
    }

    // The window's faults are printed, not failed.
    void ListOnly(const QString &name) { m_listOnly << name; }

    // Faults are only collected until this runs, so it has to be the last call of a walk.
    void Report() const
    {
        for (const auto &[name, faults] : m_faults) {
            // The name must match exactly: a dialog recorded as "X, then ..." is still enforced
            // when only "X" is listed.
            if (m_listOnly.contains(name)) {
                std::cout << "not enforced, language " << m_language << ", " << name.toStdString()
                          << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString() << "\n";
                continue;
            }
            // ADD_FAILURE does not end the test, so one run names each window that has faults.
            ADD_FAILURE() << "language " << m_language << ", " << name.toStdString() << ":\n  "
                          << faults.join(QStringLiteral("\n  ")).toStdString();
        }
        std::cout << "walked in language " << m_language << ": "
                  << m_walked.join(QStringLiteral(", ")).toStdString() << "\n";
    }

private:
    QStringList Faults(const QWidget &window) const
    {
        // One list for both kinds of fault. The language number picks which language counts as
        // foreign: 1 is French, 2 is English.
        return CutTexts(window) + TextsInOtherLanguage(window, m_language);
    }

    int m_language;
    QStringList m_walked;
    QStringList m_listOnly;
    // Only windows with faults, in the order they were found. A window looked at twice can have
    // two entries.
    QList<std::pair<QString, QStringList>> m_faults;
};

// The test parameter is the language number. SetUp brings the program to its started state in that
// language, with one unchanged page open, and TearDown takes back what outlives the editor.
class WindowWalk : public EditorFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        const int language = GetParam();
        // as the start reads the language and hands it to the components
        App().gLangue = language;
        // Each of these holds a language of its own, so each is told, and all before Load() and
        // show(), so that no window is built with captions of the language before.
        Texts().setLanguage(language);
        Utility().setLanguage(language);
        Operations().setLanguage(language);
        InstallQtTranslations(language);
        // The settings file must name the same language as the calls above; for language 1 it
        // holds Langue=1.
        WriteSettings(QStringLiteral("[Configuration]\nNewDocOnStartUp=0\nLangue=%1\n")
                          .arg(language)
                          .toUtf8());
        SetProgramArguments({});
        // the tools the program offers, as its start provides them
        ProvideImageMapEditor();
        ProvideTablePageBuilder();
        RegisterPublishingTools();
        ProvideFtpTools();
        ProvideProgramTool(QString::fromUtf16(ProjectsTool), [] { ShowProjectExplorer(); });
        editor->Load();
        editor->show();
        page = NewDocument();
        page->Texte->LoadText(
            QStringLiteral("<html>\n<body>\n<p>Some text</p>\n</body>\n</html>\n"));
        // The page counts as unchanged although text was just loaded. The command states are then
        // refreshed last, since Trigger refuses an item that is still disabled.
        page->Changed = false;
        UpdateCommandStates();
    }
    void TearDown() override
    {
        // The explorer goes first, while the projects it shows still exist.
        if (TheProjectExplorer())
            CloseProjectExplorer();
        QApplication::processEvents();
        // The projects, the connection, the Qt translations and the provided tools belong to the
        // process and not to the editor, so they are reset here for the tests that follow.
        gAllProjects().Clear();
        Connection().Close();
        // Goes back to English whichever language was walked.
        InstallQtTranslations(2);
        for (const char16_t *tool : {ImageMapEditorTool, ProjectsTool})
            WithdrawProgramTool(QString::fromUtf16(tool));
        EditorFixture::TearDown();
    }

    // A project stored as the user left it, open in the shown explorer.
    frmWpjProjectManager &OpenProjectInExplorer(Walk &walk)
    {
        const QString folder = HomePath(QStringLiteral("Site"));
        // Both files are needed later: index.htm is the page the Rename File step looks for, and
        // the images folder gives the Rename Folder step a sub-folder.
        WriteFile(QStringLiteral("Site/index.htm"), "<html></html>\n");
        WriteFile(QStringLiteral("Site/images/logo.gif"), "GIF89a");
        Project p;
        p.Key = QStringLiteral("Project1");
        p.Name = QStringLiteral("Site");
        p.LocalFolder = folder;
        p.HttpRoot = QStringLiteral("www.example.org/site");
        p.DateCreated = QStringLiteral("27/12/2026 10:00");
        p.ServerPlatform = 1;
        Project *added = gAllProjects().Add(p, p.Key);
        // EXPECT and not ASSERT in this method, because gtest's ASSERT macros return without a
        // value and the method returns a reference.
        EXPECT_TRUE(WriteNewProject(*added, 1));
        editor->HtmlTagsButtons2.value(int(HtmlTagsButton2::ProjectManager))->trigger();
        frmWpjProjectManager *explorer = TheProjectExplorer();
        EXPECT_NE(explorer, nullptr);
        // Looked at while empty; the test looks at it again once the project is open.
        walk.Look(*explorer, QStringLiteral("project explorer, no project"));
        walk.Trigger(QStringLiteral("explorer > New Project"), explorer->mnuFileItem.value(0));
        walk.Trigger(QStringLiteral("explorer > Projects Manager"),
                     explorer->mnuToolsItem.value(2));
        walk.Trigger(QStringLiteral("explorer > Open Project"), explorer->mnuFileItem.value(1),
                     [](QDialog &dialog) {
                         // The cast is unchecked and relies on this menu item opening the projects
                         // list. Clicking Open then closes the dialog from inside, with the
                         // project added above as its first row.
                         auto &list = static_cast<frmWpjProjectsList &>(dialog);
                         list.ProjectsList->setCurrentItem(list.ProjectsList->topLevelItem(0));
                         list.cmdOpen->click();
                     });
        QApplication::processEvents();
        EXPECT_TRUE(App().project.gProjectOpen);
        return *explorer;
    }

    frmTavDocument *page = nullptr;
};

using Menu = ControlArray frmTavEditor::*;

// The main window's menu items and buttons that open a window of their own.
struct MenuRow
{
    // Each row names a menu array as a pointer to member, so that the table can be constant and is
    // applied to the live editor in the loop.
    const char *name;
    Menu menu;
    int index;
};
// A new row is enough to have a further dialog walked. Windows that need steps while they show,
// such as Options and the URL manager, have calls of their own in the test.
const MenuRow kMenuWindows[] = {
    {"Data Files Manager", &frmTavEditor::mnuToolsItem, int(ToolsItem::FilesManager)},
    {"Find", &frmTavEditor::mnuEditionItem, int(EditionItem::Find)},
    {"Replace", &frmTavEditor::mnuEditionItem, int(EditionItem::Replace)},
    {"Replace On Disk", &frmTavEditor::mnuEditionItem, int(EditionItem::ReplaceOnDisk)},
    {"Open Folder", &frmTavEditor::mnuOpen, int(OpenItem::Folder)},
    {"About", &frmTavEditor::mnuAideItem, int(AideItem::About)},
    {"Html Characters", &frmTavEditor::mnuFormatsItem, 9},
    {"Script Pad", &frmTavEditor::mnuWizards, 15},
    {"Home Page wizard", &frmTavEditor::mnuWizards, 0},
    {"Numbered List wizard", &frmTavEditor::mnuWizards, 2},
    {"Definition List wizard", &frmTavEditor::mnuWizards, 6},
    {"Table wizard", &frmTavEditor::mnuWizards, 8},
    {"Frames Maker", &frmTavEditor::mnuWizards, 14},
    {"META wizard", &frmTavEditor::mnuMeta, 1},
    {"Image Map editor", &frmTavEditor::mnuInsertionItem, 6},
};

TEST_P(WindowWalk, EveryWindowShowsItsTextsWholeAndInItsLanguage)
{
    // the texts are measured in a real font, the one the desktop gives the program
    const QFontInfo font(QApplication::font());
    std::cout << "font: " << font.family().toStdString() << " " << font.pointSizeF() << " pt\n";
    // A font whose average character is 3 pixels wide or less is no usable one, and texts measured
    // in it would seem to fit everywhere.
    ASSERT_GT(QFontMetrics(QApplication::font()).averageCharWidth(), 3);

    Walk walk(GetParam());
    walk.Look(*editor, QStringLiteral("main window"));
    for (const MenuRow &row : kMenuWindows) {
        QAction *item = (editor->*row.menu).value(row.index);
        // An index past the end of its array gives null: the table is wrong then, so the test
        // stops instead of noting a fault.
        ASSERT_NE(item, nullptr) << row.name;
        walk.Trigger(QString::fromLatin1(row.name), item);
    }

    // the Options dialog's two small dialogs
    walk.Modal(
        QStringLiteral("Options"),
        [this] { editor->mnuToolsItem.value(int(ToolsItem::Options))->trigger(); },
        [&walk](QDialog &dialog) {
            // Both small dialogs are opened by a nested Modal call while Options still shows.
            auto &options = static_cast<frmTavSettings &>(dialog);
            walk.Modal(QStringLiteral("Options > Add application"),
                       [&options] { options.cmdAppAdd->click(); });
            // The viewer wanted is the last row, so the list must not be empty here.
            QTreeWidgetItem *other =
                options.BrowserList->topLevelItem(options.BrowserList->topLevelItemCount() - 1);
            options.BrowserList->setCurrentItem(other);
            other->setSelected(true);
            walk.Modal(QStringLiteral("Options > Other viewer"),
                       [&options] { options.cmdLocate->click(); });
        });

    // the URL manager with a bookmark, and its Add and Edit boxes
    walk.Modal(
        QStringLiteral("URL manager"),
        [this] { editor->mnuToolsItem.value(int(ToolsItem::UrlManager))->trigger(); },
        [&walk](QDialog &dialog) {
            auto &manager = static_cast<frmUmrShortCut &>(dialog);
            walk.Modal(
                QStringLiteral("URL manager > Add"), [&manager] { manager.cmdAddNew->click(); },
                [](QDialog &box) {
                    // Filled in and confirmed, not just looked at, because the Edit step below
                    // needs a bookmark to work on.
                    auto &edit = static_cast<frmUmrShortCutEdit &>(box);
                    edit.CUrl->setText(QStringLiteral("http://bbs.example.org/"));
                    edit.CSite->setText(QStringLiteral("Example board"));
                    edit.cmdOk->click();
                });
            // Current and selected are both set, so that Edit finds its row whichever of the two
            // it goes by.
            if (QTreeWidgetItem *row = manager.ShortCutList->topLevelItem(0)) {
                manager.ShortCutList->setCurrentItem(row);
                row->setSelected(true);
            }
            walk.Modal(QStringLiteral("URL manager > Edit"),
                       [&manager] { manager.cmdEdit->click(); });
            walk.Modal(QStringLiteral("URL manager > Find"),
                       [&manager] { manager.cmdFindUrl->click(); });
        });

    // the database tools on a text database, as their menus open them
    const QString table = WriteFile(QStringLiteral("Data/people.csv"),
                                    "name,town,age\r\nAlbert,Lyon,31\r\nMarc,Paris,40\r\n");
    struct DatabaseRow
    {
        const char *name;
        Menu menu;
        bool enforced; // false: the faults are listed while the dialog's layout is redone
    };
    const DatabaseRow databaseRows[] = {{"Table page dialog", &frmTavEditor::mnuDatabase, true},
                                        {"IDC page dialog", &frmTavEditor::mnuDatabaseIIS, true},
                                        {"Data form dialog", &frmTavEditor::mnuDataForm, true}};
    for (const DatabaseRow &row : databaseRows) {
        // The answer is queued before the command runs, since the command asks the faked file
        // dialog for a database while it is being triggered.
        dialogs->queueFile(FakeCommonDialogs::Kind::Open, table);
        if (!row.enforced)
            walk.ListOnly(QString::fromLatin1(row.name));
        walk.Trigger(QString::fromLatin1(row.name), (editor->*row.menu).value(7));
        // Each row starts without an open database, so the next command has to ask for the file
        // again.
        Connection().Close();
    }
    walk.Trigger(QStringLiteral("ODBC data source dialog"), editor->mnuDatabase.value(8));

    // the modeless windows
    editor->mnuFormatsItem.value(12)->trigger();
    editor->mnuAideItem.value(int(AideItem::TechnicalSupport))->trigger();
    QApplication::processEvents();
    // A modeless window does not hold up its command, so Modal is no use here: the windows are
    // picked from the top-level ones by object name, looked at and closed.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        if (window->isVisible() && (name == u"frmTavUserTags" || name == u"frmComSupTech")) {
            walk.Look(*window, name);
            window->close();
        }
    }

    // the project explorer and the windows it opens
    frmWpjProjectManager &explorer = OpenProjectInExplorer(walk);
    walk.Look(explorer, QStringLiteral("project explorer"));
    // The same scheme as MenuRow, with the arrays taken from the explorer.
    struct ExplorerRow
    {
        const char *name;
        QList<QAction *> frmWpjProjectManager::*menu;
        int index;
    };
    const ExplorerRow explorerRows[] = {
        {"Project Properties", &frmWpjProjectManager::mnuFileItem, 16},
        {"New Folder", &frmWpjProjectManager::mnuFolderItem, 0},
        {"Robots file", &frmWpjProjectManager::mnuFolderItem, 4},
        {"New File", &frmWpjProjectManager::mnuNewFileItem, 0},
        {"Channel", &frmWpjProjectManager::mnuToolsItem, 3},
        {"Files Format", &frmWpjProjectManager::mnuToolsItem, 4},
        {"Links Validator", &frmWpjProjectManager::mnuToolsItem, 5},
    };
    for (const ExplorerRow &row : explorerRows) {
        QAction *item = (explorer.*row.menu).value(row.index);
        ASSERT_NE(item, nullptr) << row.name;
        walk.Trigger(QStringLiteral("explorer > ") + QString::fromLatin1(row.name), item);
    }
    // the import dialog starts in the pages' folder, deep among many others: once the tree has
    // read its folders, the start folder is in sight
    for (int i = 0; i < 60; ++i)
        QDir().mkpath(HomePath(QStringLiteral("disk/f%1").arg(i, 2, 10, QLatin1Char('0'))));
    // One of sixty folders, f00 to f59, the number padded to two digits. With f47 as the start the
    // tree has to scroll before it shows the folder.
    App().settings.gHtmlFiles = HomePath(QStringLiteral("disk/f47/pages/"));
    QDir().mkpath(App().settings.gHtmlFiles);
    walk.Trigger(QStringLiteral("explorer > Import Files"), explorer.mnuNewFileItem.value(5),
                 [&walk](QDialog &dialog) {
                     auto &import = static_cast<frmWpjImportFile &>(dialog);
                     QElapsedTimer clock;
                     clock.start();
                     // Waits at most 3 seconds for the tree to stand on the pages folder, running
                     // events so that the folders can be read. If the time runs out the dialog is
                     // looked at as it is.
                     while (clock.elapsed() < 3000 &&
                            !import.Dir1->currentIndex().data().toString().startsWith(u"pages"))
                         QApplication::processEvents(QEventLoop::AllEvents, 50);
                     QTest::qWait(200); // the folders' reading ends
                     // A second look at the same dialog under a name of its own, since Modal took
                     // the first as soon as it appeared.
                     walk.Look(dialog, QStringLiteral("explorer > Import Files, folders read"));
                 });
    // a page selected, then a sub-folder: their rename boxes
    const QList<QTreeWidgetItem *> pages =
        explorer.ProjectFilesList->findItems(QStringLiteral("index.htm"), Qt::MatchExactly);
    // Exactly one match is required before first() is used.
    ASSERT_EQ(pages.size(), 1);
    explorer.ProjectFilesList->setCurrentItem(pages.first());
    pages.first()->setSelected(true);
    // Called by hand after the selection changes, so that the rename item is offered for the new
    // selection before Trigger checks it.
    explorer.NewRefreshMenu();
    walk.Trigger(QStringLiteral("explorer > Rename File"), explorer.mnuProjectFileItem.value(1));
    QTreeWidgetItem *root = explorer.ProjectDirList->topLevelItem(0);
    // The tree's root stands for the project and cannot serve as the sub-folder, so it must have a
    // child.
    ASSERT_TRUE(root && root->childCount() > 0);
    explorer.ProjectDirList->setCurrentItem(root->child(0));
    explorer.NewRefreshMenu();
    walk.Trigger(QStringLiteral("explorer > Rename Folder"), explorer.mnuFolderItem.value(1));
    walk.Report();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowWalk, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Gives the runs readable names. A value other than 1 is called
                             // English, so a third language would need a name here too.
                             return info.param == 1 ? std::string("French")
                                                    : std::string("English");
                         });

} // namespace
} // namespace tav::test
