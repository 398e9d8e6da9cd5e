/*
 * Tests the Options dialog and the small dialogs it opens: how stored settings fill and enable its
 * controls, how edits change them, and what AcceptChanges() stores and asks of the main window.
 * The fixture prepares App().settings and registers an editor that records calls; settings and
 * menu entries have to be in place before Open(), because the dialog reads them while it is built.
 * Answers for the file and folder choosers are queued before the action that asks for them. A
 * modal dialog is driven by a callback registered with OnNextModal before the call that blocks.
 */
#include "core/AppState.h"
#include "core/DataFolders.h"
#include "core/EditorWindow.h"
#include "core/frmComAProposDe.h"
#include "core/frmComSingleText.h"
#include "core/frmComSupTech.h"
#include "core/MenuCaptions.h"
#include "core/frmTavSelectApp.h"
#include "core/frmTavSelectViewer.h"
#include "core/frmTavSettings.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/LayoutChecks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace tav::test {
namespace {

// A main window that records what the Options dialog's OK asks of it, in order, each call with
// what the test wants to know at that moment.
class RecordingEditor final : public EditorWindow
{
public:
    RecordingEditor()
    {
        // Eleven items are made: index 0 is the separator and 1 to 10 are the application entries.
        // They start hidden, so a test shows the ones the dialog should find in the menu.
        for (int i = 0; i <= 10; ++i) {
            // The frame is the parent and owns the action; the list only points to it.
            auto *item = new QAction(&frame);
            item->setVisible(false);
            apps << item;
        }
    }
    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return nullptr; }
    QList<QWidget *> DocumentWindows() const override { return {}; }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }

    void ApplySettingsToEngines() override { record(QStringLiteral("ApplySettingsToEngines")); }
    void SetEnginesLanguage() override { record(QStringLiteral("SetEnginesLanguage")); }
    void ApplyLanguage() override { record(QStringLiteral("ApplyLanguage")); }
    void ResizeLists() override { record(QStringLiteral("ResizeLists")); }
    void ApplyToolbarsAndMenus() override { record(QStringLiteral("ApplyToolbarsAndMenus")); }
    void RefreshViewerCommands() override { record(QStringLiteral("RefreshViewerCommands")); }
    // The flag becomes part of the entry, so true is recorded as "ShowDocumentCaptions 1" and the
    // argument is checked along with the order.
    void ShowDocumentCaptions(bool fullPath) override
    {
        record(QStringLiteral("ShowDocumentCaptions %1").arg(fullPath));
    }
    void UpdateCommandStates() override
    {
        record(QStringLiteral("UpdateCommandStates"));
        // Noted at the moment of the call. A look at the menu after OK could not tell whether it
        // was rebuilt before or after this step.
        appsAtCommandStates = apps.value(1)->isVisible();
    }
    // The dialog reaches the application items under this name, both to list them when it opens
    // and to rewrite them on OK.
    QHash<QString, QList<QAction *>> ControlArrays() const override
    {
        return {{QStringLiteral("mnuExternalApp"), apps}};
    }

    // Adds one entry to calls and one to busy, so the two lists stay equally long and the same
    // index means the same call.
    void record(const QString &call)
    {
        calls << call;
        // Null when no override cursor is set, which counts as not busy.
        const QCursor *cursor = QGuiApplication::overrideCursor();
        busy << (cursor && cursor->shape() == Qt::WaitCursor);
        // Runs inside the dialog's call, so a test can look at files and settings as they stand
        // halfway through OK.
        if (onCall)
            onCall(call);
    }

    QMainWindow frame;
    QList<QAction *> apps;
    QStringList calls;
    QList<bool> busy;
    bool appsAtCommandStates = false;
    std::function<void(const QString &)> onCall;
};

class OptionsDialog : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        GeneralSettings &s = App().settings;
        s.gSaveFormat = 1;
        s.gCharacterSet = QStringLiteral("iso-8859-1");
        // The pointers lead to the folder settings themselves, so this gives each of them a path
        // under the test's home.
        for (QString *folder : frmTavSettings::FolderValues())
            *folder = HomePath(QStringLiteral("folders/"));
        // Set after the loop so that the loop cannot overwrite it. The data folder needs its own
        // path, because moving it also moves files.
        s.gDataFiles = HomePath(QStringLiteral("Data/"));
        editor = std::make_unique<RecordingEditor>();
        SetTheEditor(editor.get());
    }
    void TearDown() override
    {
        // Unregistered before it is destroyed, so the global pointer does not outlive the editor.
        SetTheEditor(nullptr);
        editor.reset();
        App() = AppState{};
        PlatformFixture::TearDown();
    }
    // A fresh dialog, as ShowOptionsDialog builds it.
    std::unique_ptr<frmTavSettings> Open()
    {
        // The pending language starts equal to the current one. OK then finds a language change
        // only if the test makes one.
        App().gNewLangue = App().gLangue;
        return std::make_unique<frmTavSettings>();
    }
    // Creates a small script under the test's bin folder and returns its path.
    QString Program(const QString &name)
    {
        const QString path = WriteFile(QStringLiteral("bin/") + name, "#!/bin/sh\n");
        // The owner's execute bit is set so that the file passes as a program where that is
        // checked.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
        return path;
    }

    std::unique_ptr<RecordingEditor> editor;
};

TEST_F(OptionsDialog, LoadedValuesRaiseTheEnablingRules)
{
    using Widget = std::function<QWidget *(frmTavSettings &)>;
    struct Case
    {
        const char *what;
        // Changes the settings before the dialog is built, so the case tests loading rather than
        // editing.
        std::function<void(GeneralSettings &)> set;
        Widget widget;
        bool enabled;
        QString text; // for a line edit; null: not checked
    };
    // Turns a pointer to a member into a function that fetches that widget from a given dialog. No
    // widget pointer can be stored in the table, because each case opens a dialog of its own.
    auto w = [](auto member) { return Widget([member](frmTavSettings &d) { return d.*member; }); };
    const Case cases[] = {
        {"no name: no e-mail", [](GeneralSettings &s) { s.gUserEMail = QStringLiteral("a@b"); },
         w(&frmTavSettings::CEmailAddress), false, QStringLiteral("")},
        {"no name: no e-mail label",
         [](GeneralSettings &) {},
         w(&frmTavSettings::Label9),
         false,
         {}},
        {"a name opens the e-mail box",
         [](GeneralSettings &s) { s.gUserName = QStringLiteral("Ann"); },
         w(&frmTavSettings::CEmailAddress), true, QStringLiteral("")},
        {"a name without e-mail: no default",
         [](GeneralSettings &s) { s.gUserName = QStringLiteral("Ann"); },
         w(&frmTavSettings::CUserDefault),
         false,
         {}},
        {"name and e-mail: the default box",
         [](GeneralSettings &s) {
             s.gUserName = QStringLiteral("Ann");
             s.gUserEMail = QStringLiteral("ann@example.org");
         },
         w(&frmTavSettings::CUserDefault),
         true,
         {}},
        {"no web address: no name",
         [](GeneralSettings &s) { s.gHTTPName = QStringLiteral("Site"); },
         w(&frmTavSettings::CHTTPName), true, QStringLiteral("")},
        {"no web address: no port", [](GeneralSettings &) {}, w(&frmTavSettings::CHTTPPort), false,
         QStringLiteral("80")},
        {"no web address: no default",
         [](GeneralSettings &) {},
         w(&frmTavSettings::CHTTPDefault),
         false,
         {}},
        {"a web address opens its port",
         [](GeneralSettings &s) {
             s.gHTTPUrl = QStringLiteral("www.example.org");
             s.gHTTPPort = 8080;
         },
         w(&frmTavSettings::CHTTPPort), true, QStringLiteral("8080")},
        {"no FTP address: no login", [](GeneralSettings &) {}, w(&frmTavSettings::CFTPLogin), false,
         QStringLiteral("")},
        {"an FTP address opens its login",
         [](GeneralSettings &s) {
             s.gFTPUrl = QStringLiteral("ftp.example.org");
             s.gFTPLogin = QStringLiteral("ann");
             s.gFTPPort = 2121;
         },
         w(&frmTavSettings::CFTPLogin), true, QStringLiteral("ann")},
        {"an FTP address opens its port",
         [](GeneralSettings &s) {
             s.gFTPUrl = QStringLiteral("ftp.example.org");
             s.gFTPPort = 2121;
         },
         w(&frmTavSettings::CFTPPort), true, QStringLiteral("2121")},
        {"no new document: no user tags",
         [](GeneralSettings &s) { s.gShowUserTags = true; },
         w(&frmTavSettings::CUserDefTags),
         false,
         {}},
        {"a new document: user tags",
         [](GeneralSettings &s) { s.gNewDocOnStartUp = true; },
         w(&frmTavSettings::CUserDefTags),
         true,
         {}},
        {"no application selected: no Edit",
         [](GeneralSettings &) {},
         w(&frmTavSettings::cmdAppEdit),
         false,
         {}},
        {"an empty list can grow",
         [](GeneralSettings &) {},
         w(&frmTavSettings::cmdAppAdd),
         true,
         {}},
    };
    for (const Case &c : cases) {
        // Each case starts from the same settings: the copy is put back at the end of the round,
        // so a name or address set by one case does not enable controls in the next.
        const GeneralSettings saved = App().settings;
        c.set(App().settings);
        auto dialog = Open();
        QWidget *widget = c.widget(*dialog);
        EXPECT_EQ(widget->isEnabled(), c.enabled) << c.what;
        // Tests for null rather than for empty, since an expected text may itself be empty and
        // must then still be compared.
        if (!c.text.isNull()) {
            // The cast gives null for other widgets, so a case may state a text only for a line
            // edit.
            EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->text(), c.text) << c.what;
        }
        App().settings = saved;
    }
}

TEST_F(OptionsDialog, EditsRaiseTheEnablingRules)
{
    auto dialog = Open();
    frmTavSettings &d = *dialog;
    struct Step
    {
        const char *what;
        // An empty action makes the step check a second widget after the edit of the step before.
        std::function<void()> act;
        QWidget *widget;
        bool enabled;
    };
    // The steps share one dialog and build on each other, so their order matters. Name "A" opens
    // the e-mail box, "a@b" then opens the default box, and clearing the name closes both.
    const Step steps[] = {
        {"a name opens the e-mail", [&] { d.CUserName->setText(QStringLiteral("A")); },
         d.CEmailAddress, true},
        {"an e-mail opens the default", [&] { d.CEmailAddress->setText(QStringLiteral("a@b")); },
         d.CUserDefault, true},
        {"clearing the name closes the default", [&] { d.CUserName->clear(); }, d.CUserDefault,
         false},
        {"clearing the name closes the e-mail", [] {}, d.CEmailAddress, false},
        {"a web address opens the port", [&] { d.CHTTPUrl->setText(QStringLiteral("w")); },
         d.lblHTTPPort, true},
        {"a web address opens the default", [] {}, d.CHTTPDefault, true},
        {"an FTP address opens the login", [&] { d.CFTPUrl->setText(QStringLiteral("f")); },
         d.lblFTPLogin, true},
        {"clearing it closes the port", [&] { d.CFTPUrl->clear(); }, d.CFTPPort, false},
        {"ticking New Document opens the user tags", [&] { d.CNewDocOnStartup->click(); },
         d.CUserDefTags, true},
        {"unticking closes them", [&] { d.CNewDocOnStartup->click(); }, d.CUserDefTags, false},
    };
    for (const Step &s : steps) {
        s.act();
        EXPECT_EQ(s.widget->isEnabled(), s.enabled) << s.what;
    }
    // Clicking one language has to clear the other, as the two are alternatives for one setting.
    d.CVersionFrancaise->click();
    EXPECT_FALSE(d.CVersionAnglaise->isChecked()) << "the language options exclude each other";
}

TEST_F(OptionsDialog, TheCharacterSetIsFoundWhateverItsCaseOrFallsBackToLatin1)
{
    const struct
    {
        const char *stored;
        const char *selected;
    } cases[] = {{"ISO-8859-1", "iso-8859-1"},
                 {"utf-8", "utf-8"},
                 {"UTF-8", "utf-8"},
                 {"no-such-set", "iso-8859-1"},
                 {"", "iso-8859-1"}};
    // "UTF-8" and "utf-8" select the same entry, while the unknown "no-such-set" falls back to
    // iso-8859-1.
    for (const auto &c : cases) {
        App().settings.gCharacterSet = QString::fromLatin1(c.stored);
        auto dialog = Open();
        // The shown entry is lowered before comparing, so the spelling used in the list does not
        // matter here.
        EXPECT_EQ(dialog->CharSetList->currentText().toLower(), QString::fromLatin1(c.selected))
            << c.stored;
    }
    auto dialog = Open();
    QStringList entries;
    for (int i = 0; i < dialog->CharSetList->count(); ++i)
        entries << dialog->CharSetList->itemText(i);
    QStringList sorted = entries;
    // Compared without regard to case. A plain sort would put every capital letter before the
    // small ones and expect another order.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // A list of one or two entries would make the check of the order nearly worthless.
    EXPECT_GT(entries.size(), 3);
    EXPECT_EQ(entries, sorted) << "the list is sorted";
}

TEST_F(OptionsDialog, PortBoxesTakeDigitsUpToTheLastPort)
{
    // Without a web address the port box is disabled and would take no typing.
    App().settings.gHTTPUrl = QStringLiteral("www.example.org");
    App().settings.gHTTPPort = 80;
    auto dialog = Open();
    QLineEdit *port = dialog->CHTTPPort;
    const struct
    {
        const char *typed;
        // A letter is dropped and the digits around it stay, so "3a0" leaves "30". For "70000" the
        // box accepts 7000, and the last zero takes the value past 65535, which is put in its
        // place.
        const char *result;
    } typing[] = {{"8080", "8080"},   {"3a0", "30"}, {"300", "300"},
                  {"70000", "65535"}, {"x", ""},     {"443", "443"}};
    for (const auto &c : typing) {
        port->clear();
        QTest::keyClicks(port, QString::fromLatin1(c.typed));
        EXPECT_EQ(port->text(), QString::fromLatin1(c.result)) << c.typed;
    }
    port->setText(QStringLiteral("443"));
    // The cursor stands behind the last digit, where Backspace would normally remove the 3.
    port->setCursorPosition(3);
    QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_EQ(port->text(), QStringLiteral("443"))
        << "Backspace without a selection removes nothing";
    port->selectAll();
    QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_EQ(port->text(), QString()) << "it removes the selection";

    // what OK stores from a port box, a pasted text among them
    const struct
    {
        const char *text;
        // PortFromText() accepts plain digits from 1 to 65535 and gives the default passed to it
        // for the rest. "65536" therefore becomes 80 rather than 65535, and a sign or leading
        // blank, as in "+81" or " 81", is refused too.
        int port;
    } stored[] = {{"", 80},      {"8080", 8080}, {"65535", 65535}, {"1", 1},    {"0", 80},
                  {"65536", 80}, {"8o", 80},     {"+81", 80},      {" 81", 80}, {"-1", 80}};
    for (const auto &c : stored) {
        EXPECT_EQ(PortFromText(QString::fromLatin1(c.text), 80), c.port) << c.text;
    }
    // The two characters are an eight and a zero. The default is 21 here so that reading them as
    // 80 would show.
    EXPECT_EQ(PortFromText(QStringLiteral("\u0668\u0660"), 21), 21) << "digits of another script";
    EXPECT_EQ(LimitPortText(QStringLiteral("300")), QStringLiteral("300"));
    // Text in the box is limited to the highest port, whereas PortFromText() turns a number that
    // is too high into the default.
    EXPECT_EQ(LimitPortText(QStringLiteral("99999")), QStringLiteral("65535"));

    // setText() does not pass through the key handling, so the letter gets into the box and
    // AcceptChanges() has to deal with it.
    port->setText(QStringLiteral("8a"));
    dialog->AcceptChanges();
    EXPECT_EQ(App().settings.gHTTPPort, 80) << "a pasted letter gives the default port";
}

TEST_F(OptionsDialog, AnEmailWithoutAtIsRefusedOnlyForTheDefaultUser)
{
    App().settings.gUserName = QStringLiteral("Ann");
    App().settings.gUserEMail = QStringLiteral("ann@example.org");
    App().settings.gUserDefault = true;
    {
        auto dialog = Open();
        dialog->CEmailAddress->setText(QStringLiteral("ann.example.org"));
        ASSERT_TRUE(dialog->CUserDefault->isChecked());
        // The check comes before anything is stored or applied, so a refusal leaves the settings,
        // the editor and the cursor as they were.
        EXPECT_FALSE(dialog->AcceptChanges());
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
        EXPECT_TRUE(utility->messages[0].text.startsWith(QStringLiteral("ann.example.org")));
        EXPECT_EQ(App().settings.gUserEMail, QStringLiteral("ann@example.org"));
        EXPECT_TRUE(editor->calls.isEmpty()) << "nothing was applied";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no hourglass left behind";
        EXPECT_EQ(dialog->result(), 0) << "the dialog stays open";
    }
    // A fresh dialog loads the stored address again, since the refused one was not saved.
    auto dialog = Open();
    dialog->CEmailAddress->setText(QStringLiteral("ann.example.org"));
    // With the default box unticked the same address is accepted and stored as typed.
    dialog->CUserDefault->setChecked(false);
    EXPECT_TRUE(dialog->AcceptChanges());
    EXPECT_EQ(App().settings.gUserEMail, QStringLiteral("ann.example.org"));
    EXPECT_FALSE(App().settings.gUserDefault);
}

TEST_F(OptionsDialog, OkAppliesTheChangesInOrderUnderOneHourglass)
{
    // Starts in language 1, so that choosing the other version below is a real change to 2.
    App().gLangue = 1;
    App().gDocCount = 1;
    const QString oldData = App().settings.gDataFiles;
    QDir().mkpath(oldData);
    // A name the program knows as one of its data files, since these are what a change of folder
    // moves.
    const QString list = DataFileNames().first();
    WriteFile(QStringLiteral("Data/") + list, "one\r\ntwo\r\n");
    const QString newData = HomePath(QStringLiteral("data"));
    QDir().mkpath(newData);
    // The recorder calls this in the middle of OK. Looking at the files afterwards would not show
    // whether they were moved before the engines got the new settings.
    editor->onCall = [&](const QString &call) {
        if (call == u"ApplySettingsToEngines") {
            EXPECT_TRUE(QFile::exists(newData + u'/' + list)) << "the files moved first";
        }
    };

    auto dialog = Open();
    dialog->CVersionAnglaise->click();
    // A new path for one viewer is what makes OK refresh the viewer commands.
    dialog->BrowserList->topLevelItem(2)->setText(1, Program(QStringLiteral("mosaic")));
    dialog->CFullPath->setChecked(true);
    // Adds an application row directly, without the small dialog, so that the Tools menu has an
    // item to show.
    dialog->vbAddFileItem(HomePath(QStringLiteral("bin/")), QStringLiteral("mosaic"),
                          QStringLiteral("Mosaic"), true);
    // "Data" and "data" are two folders
    dialog->PathList->setCurrentItem(dialog->PathList->topLevelItem(2));
    // Queued first, because ChooseFolder() asks at once and takes this answer.
    dialogs->folderAnswers.push_back(newData);
    dialog->ChooseFolder();
    ASSERT_TRUE(dialog->AcceptChanges());

    // The whole list is compared, so an extra, missing or misplaced call fails. Without edits just
    // ApplyToolbarsAndMenus and UpdateCommandStates are left, as the next test shows.
    EXPECT_EQ(editor->calls,
              (QStringList{QStringLiteral("ApplySettingsToEngines"),
                           QStringLiteral("SetEnginesLanguage"), QStringLiteral("ApplyLanguage"),
                           QStringLiteral("ResizeLists"), QStringLiteral("ApplyToolbarsAndMenus"),
                           QStringLiteral("RefreshViewerCommands"),
                           QStringLiteral("ShowDocumentCaptions 1"),
                           QStringLiteral("UpdateCommandStates")}));
    // Expects one true per recorded call, so a cursor restored too early shows up as false in a
    // later entry.
    EXPECT_EQ(editor->busy, QList<bool>(editor->calls.size(), true)) << "all under the hourglass";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(editor->appsAtCommandStates) << "the Tools menu was rebuilt before the states";
    EXPECT_EQ(App().gLangue, 2);
    // The chosen folder came without a slash at its end; the stored one has it, so that file names
    // can be appended directly.
    EXPECT_EQ(App().settings.gDataFiles, newData + u'/');
    EXPECT_TRUE(QFile::exists(newData + u'/' + list));
    EXPECT_FALSE(QFile::exists(oldData + list)) << "the history list left the old folder";
    EXPECT_TRUE(App().settings.gShowFullPath);
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
}

TEST_F(OptionsDialog, OkWithoutChangesOnlyRebuildsTheToolsMenuAndTheStates)
{
    // A stored viewer with its name has to come through an OK without edits unchanged, although
    // the dialog reads and writes both.
    App().settings.gViewerOther = Program(QStringLiteral("other"));
    App().settings.gViewerOtherName = QStringLiteral("Other One");
    auto dialog = Open();
    ASSERT_TRUE(dialog->AcceptChanges());
    // These two run even without a change; the engine, language, list and caption steps are
    // skipped.
    EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("ApplyToolbarsAndMenus"),
                                          QStringLiteral("UpdateCommandStates")}));
    EXPECT_EQ(App().settings.gViewerOtherName, QStringLiteral("Other One"));
    EXPECT_EQ(App().settings.gDataFiles, HomePath(QStringLiteral("Data/")));
}

TEST_F(OptionsDialog, ApplicationsBecomeNumberedToolsItems)
{
    const QString editorProgram = Program(QStringLiteral("writer"));
    const QString viewer = Program(QStringLiteral("viewer"));
    // The number in an entry is one less than its index: item 1 carries 0, because index 0 is the
    // separator. The dialog has no other source for its list than these menu items.
    SetNamedMenuEntry(*editor->apps[1], 0, QStringLiteral("Old"), viewer);
    editor->apps[1]->setVisible(true);
    auto dialog = Open();
    ASSERT_EQ(dialog->ApplicationsList->topLevelItemCount(), 1) << "the menu's entry is listed";
    EXPECT_EQ(dialog->ApplicationsList->topLevelItem(0)->text(0), QStringLiteral("Old"));

    // Add through the small dialog, driven from inside its exec()
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, editorProgram);
    OnNextModal<frmTavSelectApp>([](frmTavSelectApp &app) {
        // The tag tells the small dialog's two uses apart: "New" here, and "Edit" when an existing
        // row is changed.
        EXPECT_EQ(app.Tag, QStringLiteral("New"));
        QTest::mouseClick(app.cmdOtLocate, Qt::LeftButton);
        // OK needs a path as well as a name, and so far Locate has filled in the path.
        EXPECT_FALSE(app.cmdOk->isEnabled()) << "a path without a name";
        QTest::keyClicks(app.COtherName, QStringLiteral("Writer & Co"));
        ASSERT_TRUE(app.cmdOk->isEnabled());
        QTest::mouseClick(app.cmdOk, Qt::LeftButton);
    });
    QTest::mouseClick(dialog->cmdAppAdd, Qt::LeftButton);
    ASSERT_EQ(dialog->ApplicationsList->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->ApplicationsList->topLevelItem(1)->text(1), editorProgram);
    EXPECT_FALSE(dialog->ApplicationsList->topLevelItem(1)->icon(0).isNull());
    ASSERT_TRUE(dialog->AcceptChanges());

    // The existing entry keeps number 0 and the added one gets 1, following the order of the rows.
    EXPECT_EQ(editor->apps[1]->text(), QStringLiteral("&0 Old"));
    // An ampersand in an action's text marks the shortcut letter. The one in the name is doubled
    // to be shown as itself, and the one before the number makes it the shortcut.
    EXPECT_EQ(editor->apps[2]->text(), QStringLiteral("&1 Writer && Co"));
    // The path is kept with the action and read back by MenuEntryPath(), since the text holds just
    // the number and the name.
    EXPECT_EQ(MenuEntryPath(*editor->apps[2]), editorProgram);
    EXPECT_TRUE(editor->apps[0]->isVisible()) << "the separator";
    EXPECT_TRUE(editor->apps[2]->isVisible());
    EXPECT_FALSE(editor->apps[3]->isVisible());

    // an empty list hides the separator and every item
    auto again = Open();
    // Row 0 is removed twice because the second row moves up after the first removal.
    for (int i = 0; i < 2; ++i) {
        again->ApplicationsList->setCurrentItem(again->ApplicationsList->topLevelItem(0));
        again->RemoveApplication();
    }
    ASSERT_TRUE(again->AcceptChanges());
    // The loop includes index 0, so the separator has to be hidden as well.
    for (QAction *item : editor->apps)
        EXPECT_FALSE(item->isVisible());
}

TEST_F(OptionsDialog, TenApplicationsFillTheListAndDisableAdd)
{
    const QString program = Program(QStringLiteral("tool"));
    // Uses all ten application items, with the numbers 0 to 9 at the indices 1 to 10.
    for (int i = 1; i <= 10; ++i) {
        SetNamedMenuEntry(*editor->apps[i], i - 1, QStringLiteral("T%1").arg(i), program);
        editor->apps[i]->setVisible(true);
    }
    auto dialog = Open();
    EXPECT_EQ(dialog->ApplicationsList->topLevelItemCount(), 10);
    // There is no eleventh item in the menu, so a full list must not grow.
    EXPECT_FALSE(dialog->cmdAppAdd->isEnabled());
    dialog->ApplicationsList->setCurrentItem(dialog->ApplicationsList->topLevelItem(4));
    EXPECT_TRUE(dialog->cmdAppRemove->isEnabled());
    // Taking one row away makes room again, so Add opens. Edit closes because no row is selected
    // any more.
    dialog->RemoveApplication();
    EXPECT_TRUE(dialog->cmdAppAdd->isEnabled());
    EXPECT_FALSE(dialog->cmdAppEdit->isEnabled());
}

TEST_F(OptionsDialog, LocateThatFindsNothingKeepsThePathAndOffersTheFileChooser)
{
    const QString kept = Program(QStringLiteral("navigator"));
    App().settings.gViewerNetscape = kept;
    auto dialog = Open();
    int searches = 0;
    // Replaces the dialog's search for a program, so the result does not depend on what is
    // installed. The null string means that nothing was found.
    dialog->FindExecutable = [&searches](const QString &) {
        ++searches;
        return QString();
    };
    dialog->BrowserList->setCurrentItem(dialog->BrowserList->topLevelItem(0));
    // With the search empty the file chooser comes up, and this cancels it. The old path has to
    // survive both.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    dialog->LocateViewer();
    EXPECT_EQ(searches, 1);
    ASSERT_EQ(dialogs->requests.size(), 1) << "the file chooser is offered";
    // The chooser opens on the path already in the row.
    EXPECT_EQ(dialogs->requests[0].dialog.FileName, kept);
    EXPECT_EQ(dialog->BrowserList->topLevelItem(0)->text(1), kept);

    const QString found = Program(QStringLiteral("found"));
    // Now the search succeeds and its result goes into the row.
    dialog->FindExecutable = [&found](const QString &) { return found; };
    dialog->LocateViewer();
    EXPECT_EQ(dialog->BrowserList->topLevelItem(0)->text(1), found);
}

TEST_F(OptionsDialog, TheEditorsOwnProgramIsRefusedByNameAndByPath)
{
    // The link's name gives nothing away: it is called "browser" but leads to the running program.
    // Refusing it requires following the link rather than comparing names.
    const QString link = HomePath(QStringLiteral("bin/browser"));
    // The link can be created only in a folder that exists.
    QDir().mkpath(HomePath(QStringLiteral("bin")));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), link));
    const QString good = Program(QStringLiteral("good"));
    auto dialog = Open();
    dialog->BrowserList->setCurrentItem(dialog->BrowserList->topLevelItem(3));
    // The names cover capitals with an extension and a second program name; the link covers the
    // path. Their files really exist, so they are not refused for being missing.
    for (const QString &refused :
         {Program(QStringLiteral("TAVELO.EXE")), Program(QStringLiteral("tavclean")), link})
        dialogs->queueFile(FakeCommonDialogs::Kind::Open, refused);
    // The last answer is an acceptable program, which ends the series of questions.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, good);
    dialog->LocateViewer();
    // Three refused answers and one accepted make four requests.
    EXPECT_EQ(dialogs->requests.size(), 4) << "each refusal shows the chooser again";
    EXPECT_EQ(dialog->BrowserList->topLevelItem(3)->text(1), good);
}

TEST_F(OptionsDialog, ViewerButtonsFollowTheSelectedRow)
{
    App().settings.gViewerCello = Program(QStringLiteral("cello"));
    auto dialog = Open();
    // Nothing is selected when the dialog opens, so there is no row to locate a viewer for.
    EXPECT_FALSE(dialog->cmdLocate->isEnabled());
    dialog->BrowserList->setCurrentItem(dialog->BrowserList->topLevelItem(7));
    EXPECT_TRUE(dialog->cmdRemove->isEnabled());
    // The same button serves both cases: its caption speaks of changing when the row has a path
    // and of locating when it has none.
    EXPECT_EQ(dialog->cmdLocate->text(), Texts().Text(u"OptionsChangeViewer"));
    // Removing empties the path but keeps the row, so the buttons have to follow although the
    // selection has not moved.
    dialog->RemoveViewer();
    EXPECT_EQ(dialog->BrowserList->topLevelItem(7)->text(1), QString());
    EXPECT_FALSE(dialog->cmdRemove->isEnabled());
    EXPECT_EQ(dialog->cmdLocate->text(), Texts().Text(u"OptionsLocate"));
    dialog->BrowserList->setCurrentItem(dialog->BrowserList->topLevelItem(1));
    EXPECT_FALSE(dialog->cmdRemove->isEnabled()) << "a row without a path";
    EXPECT_TRUE(dialog->cmdLocate->isEnabled());
}

TEST_F(OptionsDialog, TheOtherViewerIsNamedInItsOwnDialog)
{
    const QString program = Program(QStringLiteral("lynx"));
    auto dialog = Open();
    // Row 8 is the viewer the user names. Its first column is replaced by that name, and it is
    // edited in a small dialog instead of by the file chooser alone.
    QTreeWidgetItem *other = dialog->BrowserList->topLevelItem(8);
    dialog->BrowserList->setCurrentItem(other);
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, program);
    // Registered before LocateViewer(), which runs the small dialog and returns after it closes.
    OnNextModal<frmTavSelectViewer>([](frmTavSelectViewer &v) {
        EXPECT_EQ(v.COtherName->text(), QString()) << "no stored other viewer: no name";
        EXPECT_FALSE(v.cmdOtRemove->isEnabled());
        // Takes the file queued above; the dialog then needs a name before OK.
        QTest::mouseClick(v.cmdOtLocate, Qt::LeftButton);
        QTest::keyClicks(v.COtherName, QStringLiteral("Lynx"));
        QTest::mouseClick(v.cmdOk, Qt::LeftButton);
    });
    dialog->LocateViewer();
    EXPECT_EQ(other->text(0), QStringLiteral("Lynx"));
    EXPECT_EQ(other->text(1), program);
    ASSERT_TRUE(dialog->AcceptChanges());
    // The rows alone do not change the settings; path and name are stored by AcceptChanges().
    EXPECT_EQ(App().settings.gViewerOther, program);
    EXPECT_EQ(App().settings.gViewerOtherName, QStringLiteral("Lynx"));

    // Remove in the small dialog empties both boxes and closes OK; Cancel leaves the row
    auto again = Open();
    QTreeWidgetItem *row = again->BrowserList->topLevelItem(8);
    EXPECT_EQ(row->text(0), QStringLiteral("Lynx"));
    again->BrowserList->setCurrentItem(row);
    OnNextModal<frmTavSelectViewer>([](frmTavSelectViewer &v) {
        EXPECT_EQ(v.COtherName->text(), QStringLiteral("Lynx"));
        // Works on the boxes of the small dialog. The row behind it changes on OK, so Cancel still
        // has the old path to keep.
        QTest::mouseClick(v.cmdOtRemove, Qt::LeftButton);
        EXPECT_EQ(v.COther->text(), QString());
        EXPECT_FALSE(v.cmdOk->isEnabled());
        EXPECT_FALSE(v.COtherName->isEnabled());
        QTest::mouseClick(v.cmdCancel, Qt::LeftButton);
    });
    again->LocateViewer();
    EXPECT_EQ(row->text(1), program);
    again->RemoveViewer();
    // Without a viewer the row drops the name "Lynx" and shows its general caption again.
    EXPECT_EQ(row->text(0), Texts().Text(u"OptionsOtherViewer"));
}

TEST_F(OptionsDialog, APlainClickOnAFolderRowOpensTheChooserAModifiedClickOnlySelects)
{
    auto dialog = Open();
    // The dialog is shown and the folder page selected before measuring, so that the row has a
    // real position to click on.
    dialog->show();
    QTreeWidget *list = dialog->PathList;
    dialog->SelectTab(2);
    QTreeWidgetItem *row = list->topLevelItem(4);
    // The rectangle is in the coordinates of the viewport, which is why the clicks go to the
    // viewport and not to the list.
    const QPoint at = list->visualItemRect(row).center();
    for (Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifier, at);
        // The queue of answers is still empty here, and no request may have been made.
        EXPECT_TRUE(dialogs->requests.isEmpty()) << int(modifier);
    }
    list->setCurrentItem(row);
    EXPECT_TRUE(dialog->cmdChange->isEnabled());
    const QString chosen = HomePath(QStringLiteral("pictures"));
    // The answer ends in a slash, which the row has to drop.
    dialogs->folderAnswers.push_back(chosen + u'/');
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(row->text(1), chosen) << "stored without its trailing slash";
    // Two blanks count as no choice. The chooser was opened all the same, so the number of
    // requests still rises to two.
    dialogs->folderAnswers.push_back(QStringLiteral("  "));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialogs->requests.size(), 2) << "Enter opens the chooser too";
    EXPECT_EQ(row->text(1), chosen) << "a blank answer changes nothing";
}

TEST_F(OptionsDialog, F1OpensTheHelpTopicOfEachTab)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->TabStrip1->currentIndex(), 0) << "the dialog opens on General";
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    // One topic for each tab, in the order of the tabs and not of the numbers: the fourth tab has
    // 18 and the fifth 17.
    const int topics[] = {14, 15, 16, 18, 17, 129, 130};
    for (int tab = 0; tab < frmTavSettings::TabCount; ++tab) {
        dialog->TabStrip1->setCurrentIndex(tab);
        EXPECT_EQ(dialog->Pages->currentIndex(), tab);
        // Emptied so that the comparison covers this key press alone.
        utility->helpCalls.clear();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_EQ(utility->helpCalls, QStringList{QStringLiteral("topic %1").arg(topics[tab])});
    }
}

TEST_F(OptionsDialog, AddressesLoseOneSlashAtEachEndAndEmptyOnesStoreTheDefaults)
{
    // A login without an FTP address, which OK has to drop instead of carrying it over.
    App().settings.gFTPLogin = QStringLiteral("ann");
    auto dialog = Open();
    dialog->CHTTPUrl->setText(QStringLiteral("//www.example.org//"));
    dialog->CHTTPName->setText(QStringLiteral("Site"));
    dialog->CHTTPPort->setText(QString());
    ASSERT_TRUE(dialog->AcceptChanges());
    const GeneralSettings &s = App().settings;
    EXPECT_EQ(s.gHTTPUrl, QStringLiteral("/www.example.org/"));
    EXPECT_EQ(s.gHTTPPort, 80) << "an empty port box";
    EXPECT_EQ(s.gFTPPort, 21);
    EXPECT_EQ(s.gFTPLogin, QString()) << "an empty FTP address stores no login";
    EXPECT_EQ(s.gSaveFormat, 1);
}

TEST_F(OptionsDialog, TheSmallDialogsAreCaptionedInTheLanguage)
{
    const struct
    {
        int langue;
        const char *app;
        const char *viewer;
        const char *cancel;
    } cases[] = {{2, "External Application", "Select Html Viewer", "&Cancel"},
                 {1, "Application Externe", "Autre Navigateur", "&Annuler"}};
    auto options = Open();
    for (const auto &c : cases) {
        // Set before the small dialogs are built, since the captions are checked without any
        // further call to refresh them.
        Texts().setLanguage(c.langue);
        // Both small dialogs refer to the Options dialog passed to them, so that one has to live
        // longer than they do.
        frmTavSelectApp app(*options);
        frmTavSelectViewer viewer(*options);
        EXPECT_EQ(app.windowTitle(), QString::fromUtf8(c.app));
        EXPECT_EQ(viewer.windowTitle(), QString::fromUtf8(c.viewer));
        EXPECT_EQ(viewer.cmdCancel->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(app.cmdOk->text(), QStringLiteral("&Ok"));
    }
    // Texts() is shared by the whole process, and the loop ends in language 1.
    Texts().setLanguage(2);
}

TEST_F(OptionsDialog, EditingAnApplicationKeepsItsPathAndIconAndRenamesIt)
{
    const QString program = Program(QStringLiteral("tool"));
    SetNamedMenuEntry(*editor->apps[1], 0, QStringLiteral("Tool"), program);
    editor->apps[1]->setVisible(true);
    auto dialog = Open();
    QTreeWidgetItem *row = dialog->ApplicationsList->topLevelItem(0);
    // Icons cannot be compared with each other, so their pixels are compared as images of 16
    // pixels.
    const QImage icon = row->icon(0).pixmap(16).toImage();
    dialog->ApplicationsList->setCurrentItem(row);
    OnNextModal<frmTavSelectApp>([&program](frmTavSelectApp &app) {
        EXPECT_EQ(app.Tag, QStringLiteral("Edit"));
        EXPECT_EQ(app.COther->text(), program);
        EXPECT_TRUE(app.COther->isReadOnly());
        // The name is the one thing changed here; the path box is read-only.
        app.COtherName->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(app.cmdOk, Qt::LeftButton);
    });
    dialog->EditApplication();
    // Editing has to change the selected row in place and not add a second one.
    ASSERT_EQ(dialog->ApplicationsList->topLevelItemCount(), 1);
    EXPECT_EQ(row->text(0), QStringLiteral("Renamed"));
    EXPECT_EQ(row->text(1), program);
    EXPECT_EQ(row->icon(0).pixmap(16).toImage(), icon);

    // a cancelled file choice keeps the path that was in the box
    OnNextModal<frmTavSelectApp>([this, &program](frmTavSelectApp &app) {
        // Queued inside the callback, which is early enough, as the click on Locate comes after
        // it.
        dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
        QTest::mouseClick(app.cmdOtLocate, Qt::LeftButton);
        EXPECT_EQ(app.COther->text(), program);
        QTest::mouseClick(app.cmdCancel, Qt::LeftButton);
    });
    dialog->EditApplication();
    // Cancel in the small dialog leaves the name from the earlier edit.
    EXPECT_EQ(row->text(0), QStringLiteral("Renamed"));

    // without the shared icon list no row is added
    dialog->IconListsAttached = false;
    dialog->vbAddFileItem(HomePath(QStringLiteral("bin/")), QStringLiteral("tool"),
                          QStringLiteral("More"), true);
    EXPECT_EQ(dialog->ApplicationsList->topLevelItemCount(), 1);
}

// Every page of the dialog, and the small dialogs of the core, are laid out for their contents
// in both languages, at the default font and a large one.
TEST_F(OptionsDialog, ItsPagesAndTheSmallDialogsFitTheirContents)
{
    // The font belongs to the application, so the loop has to hand it back for the tests that
    // follow.
    const QFont saved = QApplication::font();
    // Zero stands for the saved font as it is; 14 sets that size in points.
    for (const qreal points : {0.0, 14.0}) {
        QFont font = saved;
        if (points > 0)
            font.setPointSizeF(points);
        QApplication::setFont(font);
        for (const int language : {1, 2}) {
            SCOPED_TRACE(std::to_string(language) + " at " + std::to_string(points));
            App().gLangue = language;
            // Both are set before Open(): the texts supply the captions, and Open() takes the
            // pending language from the state.
            Texts().setLanguage(language);
            const std::unique_ptr<frmTavSettings> dialog = Open();
            dialog->show();
            for (int tab = 0; tab < frmTavSettings::TabCount; ++tab) {
                SCOPED_TRACE(tab);
                dialog->TabStrip1->setCurrentIndex(tab);
                // Lets pending layout and resize events run, so that the sizes are final when the
                // contents are measured.
                QApplication::processEvents();
                ExpectFitsContents(*dialog);
            }
            // These windows have the Options dialog as parent and an owner here as well. The
            // vector is declared after the dialog and goes first, and a child deleted this way
            // leaves its parent, so nothing is deleted twice.
            std::vector<std::unique_ptr<QWidget>> small;
            small.push_back(std::make_unique<frmTavSelectApp>(*dialog, dialog.get()));
            small.push_back(std::make_unique<frmTavSelectViewer>(*dialog, dialog.get()));
            small.push_back(std::make_unique<frmComSingleText>(dialog.get()));
            // This dialog gets its title here, in the language of the round.
            small.back()->setWindowTitle(language == 1 ? QStringLiteral("Paramètres de la requête")
                                                       : QStringLiteral("Query string"));
            small.push_back(std::make_unique<frmComAProposDe>(dialog.get()));
            for (const std::unique_ptr<QWidget> &window : small) {
                window->show();
                QApplication::processEvents();
                ExpectFitsContents(*window);
            }
            // The function returns a form that the test does not own, so it is closed below and
            // not deleted.
            frmComSupTech *form = ShowSupTech();
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            ExpectFitsContents(*form);
            form->close();
            // Closing may only post the deletion. Sending the posted deletions now carries it out
            // before the next round changes the language or the font.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QApplication::setFont(saved);
}

} // namespace
} // namespace tav::test
