/*
 * Checks that settings survive the trip between the INI file, App().settings and the main window,
 * and that odd stored texts come out as usable values. LoadSettings fills App() and drives the
 * window registered with SetTheEditor; SaveSettings gathers both again and writes the file, while
 * the database password goes through the keyring. App(), the registered editor, the keyring and
 * the default locale are shared by the whole process, so the fixture sets them before a test and
 * puts them back after it. Tests assign a fresh AppState between saving and loading, so that a
 * value can only have come from the store. The last tests leave the fakes behind and run parts of
 * this executable as child processes against a private session bus, or with none.
 */
#include "core/AppState.h"
#include "core/DataFolders.h"
#include "core/EditorWindow.h"
#include "core/IniFile.h"
#include "core/Keyring.h"
#include "core/Settings.h"
#include "core/frmComSupTech.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tav {
namespace {

// The main window as the settings see it: it remembers what they applied.
class FakeEditor final : public EditorWindow
{
public:
    // Builds the menu arrays with one entry more than they have slots: files sit at 1 to 4 and
    // applications at 1 to 10, and index 0 is the extra item that is shown with them. The frame is
    // the parent of the actions and deletes them.
    FakeEditor()
    {
        for (int i = 0; i <= 4; ++i)
            recent << new QAction(&frame);
        for (int i = 0; i <= 10; ++i)
            apps << new QAction(&frame);
        // Hidden at first, so that a visible action in a test proves that loading showed it.
        for (QAction *a : recent + apps)
            a->setVisible(false);
        // The design placement, before any setting is applied.
        xWindowLeft = 123;
        xWindowTop = 456;
        // These design values differ from the defaults of an empty store (7350 high, 10830 wide),
        // so a test can tell a kept placement from an applied default.
        xWindowHeight = 3000;
        xWindowWidth = 4000;
    }

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return nullptr; }
    QList<QWidget *> DocumentWindows() const override { return {}; }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return listWidth; }
    // The fake's placement is its design values above, not its frame's.
    void TakePlacement() override {}

    // Takes width before height, the other way round from the stored keys and the assignments in
    // the constructor; expected lists in the tests follow this order.
    void ApplyPlacement(int state, int left, int top, int width, int height) override
    {
        applied = {state, left, top, width, height};
        // As if the window were shown so and its placement taken at exit.
        xWindowState = state;
        // A maximised window leaves its normal placement members alone, so that they do not take
        // on values which were never shown.
        if (state != 2) {
            // The cast wraps what does not fit in 16 bits, 40000 becoming -25536, so the range has
            // to be checked before the call. PlacementThatDoesNotFitKeepsTheWindowsOwn tests that
            // check.
            xWindowLeft = qint16(left);
            xWindowTop = qint16(top);
            xWindowWidth = qint16(width);
            xWindowHeight = qint16(height);
        }
    }
    void SetListWidth(int twips) override { listWidth = twips; }
    // Counted rather than flagged, so that a test also notices when loading applies the bars
    // twice.
    void ApplyToolbarsAndMenus() override { ++barsApplied; }
    void RefreshViewerCommands() override { ++viewersRefreshed; }
    // The keys are the names under which the arrays are looked up, and the position in each list
    // is the index of the menu item.
    QHash<QString, QList<QAction *>> ControlArrays() const override
    {
        return {{QStringLiteral("mnuFichiersRecents"), recent},
                {QStringLiteral("mnuExternalApp"), apps}};
    }

    // Declared before the lists, and so destroyed after them; the lists hold plain pointers and
    // own nothing.
    QMainWindow frame;
    QList<QAction *> recent, apps;
    // State, left, top, width and height of the last ApplyPlacement call; empty as long as there
    // was none.
    QList<int> applied;
    // Differs from the stored default of 3015, so an untouched width can be recognised.
    int listWidth = 2000;
    int barsApplied = 0;
    int viewersRefreshed = 0;
};

// Gives each test an empty AppState, a keyring in memory and a fixed locale. No editor is
// registered here: a test that wants a main window makes its own FakeEditor and registers it
// before loading.
class SettingsTest : public test::PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // The state is global and would otherwise carry values over from the test before.
        App() = AppState{};
        auto memory = std::make_unique<MemoryKeyring>();
        // The plain pointer is taken before ownership moves to SetKeyring, because the unique_ptr
        // is empty afterwards.
        keyring = memory.get();
        SetKeyring(std::move(memory));
        // A default-constructed QLocale copies the current default, which TearDown puts back.
        m_locale = QLocale();
        // The locale decides the decimal sign and the Boolean words that are written, so expected
        // texts must not depend on the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        // The test body has ended by now and its FakeEditor is destroyed, so the global pointer
        // must not outlive it.
        SetTheEditor(nullptr);
        SetKeyring(nullptr);
        QLocale::setDefault(m_locale);
        PlatformFixture::TearDown();
    }

    QString UserFile() const { return SettingsStore::UserFilePath(); }
    // Replaces the whole user file. An ASSERT in a helper returns from the helper alone, so a
    // failed open marks the test as failed but does not stop it.
    void WriteUserFile(const QByteArray &bytes) const
    {
        // QFile creates the file but not the folders above it.
        QDir().mkpath(QFileInfo(UserFile()).absolutePath());
        QFile file(UserFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that is absent or cannot be opened gives the same empty bytes as an empty file.
    QByteArray UserFileBytes() const
    {
        QFile file(UserFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Loads the file anew at each call, so a copy taken before a save does not show that save.
    IniFile Written() const { return IniFile::load(UserFile()); }
    // What Main does with the language before the main window loads.
    static void ReadLanguageAsMainDoes()
    {
        // Just the exact text "1" gives language 1; any other stored text gives 2, and a missing
        // key falls back to "1".
        App().gLangue = ReadSetting(QStringLiteral("Langue"), QStringLiteral("1"),
                                    QStringLiteral("Configuration")) == u"1"
                            ? 1
                            : 2;
    }

    // Not owned. It lets a test look at the stored secrets and switch the keyring's availability.
    MemoryKeyring *keyring = nullptr;

private:
    QLocale m_locale;
};

// Loads with no user file at all, which makes this the list of the built-in defaults.
TEST_F(SettingsTest, AnEmptyStoreGivesTheDefaults)
{
    FakeEditor editor;
    SetTheEditor(&editor);
    LoadSettings();
    const GeneralSettings &s = App().settings;

    EXPECT_EQ(s.gFontName, u"Arial");
    EXPECT_EQ(Utility().UiFontName(), u"Arial");
    EXPECT_EQ(s.gFontSize, 9);
    EXPECT_FALSE(s.gFontBold);
    EXPECT_FALSE(s.gFontItalic);
    // State 0 at left 0 and top 0, then 10830 wide and 7350 high; the design placement of the fake
    // has been replaced.
    EXPECT_EQ(editor.applied, QList<int>({0, 0, 0, 10830, 7350}));
    EXPECT_EQ(editor.listWidth, 3015);
    EXPECT_TRUE(s.gNewDocOnStartUp);
    EXPECT_FALSE(s.gShowUserTags);
    EXPECT_FALSE(s.gShowFullPath);
    EXPECT_EQ(s.gLastListTab, 1);
    EXPECT_EQ(s.gCharacterSet, u"ISO-8859-1");
    EXPECT_EQ(s.gSaveFormat, 1);
    EXPECT_TRUE(s.gShowMainToolbar && s.gShowHtmlTagsToolbar && s.gShowViewersToolbar);
    EXPECT_TRUE(s.gShowWizardsMenu && s.gShowMathMenu);
    // Exactly one call each: none would leave the bars stale, and a second would be needless work.
    EXPECT_EQ(editor.barsApplied, 1);
    EXPECT_EQ(editor.viewersRefreshed, 1);
    EXPECT_FALSE(s.gHTTPDefault);
    EXPECT_EQ(s.gHTTPPort, 80);
    EXPECT_EQ(s.gFTPPort, 21);
    EXPECT_EQ(s.gQueryTimeout, 5);
    EXPECT_EQ(s.gLoginTimeout, 20);
    // Folder settings end with a slash, and the checks compare it as part of the value.
    EXPECT_EQ(s.gHtmlFiles, DataRoot() + QStringLiteral("Html Documents/"));
    EXPECT_EQ(s.gQuickDocsPath, DataRoot() + QStringLiteral("Html Documents/"));
    EXPECT_EQ(s.gDownload, DataRoot() + QStringLiteral("Download/"));
    EXPECT_TRUE(s.gInternetShortcut.isEmpty()) << "this desktop has no favourites folder";
    EXPECT_TRUE(DataRoot().startsWith(HomePath()));
    EXPECT_FALSE(s.gHasWebBrowser || s.gHasSiteManager || s.gHasFtpClient);
    for (QAction *a : editor.recent + editor.apps)
        EXPECT_FALSE(a->isVisible());
    // Reading writes nothing.
    EXPECT_FALSE(QFile::exists(UserFile()));
}

// Every key: the text written after an empty store, a changed text, and what is written after
// reading the changed one (the same text unless the row says otherwise).
struct KeyCase
{
    QString section;
    QString key;
    // The text expected in the file after loading an empty store and saving.
    QString writtenByDefault;
    QString changed;
    // Null means that the changed text comes back unaltered. The test is for null and not for
    // empty, so an empty but non-null string could still be stated as an expectation.
    QString writtenAfterChange = {};
};

// Runs three rounds of load and save: from nothing, from a store with changed values, and from the
// file which the second round wrote. The third shows that the written form is itself readable and
// stable.
TEST_F(SettingsTest, EveryKeyRoundTrips)
{
    // French makes conversion visible in the file: a font size gets a decimal comma and Booleans
    // become Vrai or Faux.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString root = DataRoot();
    // The recent files must exist on disk, because loading drops entries whose file is gone and
    // their rows would then come back empty.
    const QString recentA = WriteFile(QStringLiteral("docs/a.html"), "a");
    const QString recentB = WriteFile(QStringLiteral("docs/b.html"), "b");
    const QString recentC = WriteFile(QStringLiteral("docs/c.html"), "c");
    const QString recentD = WriteFile(QStringLiteral("docs/d.html"), "d");
    // Exists for the same reason: an application whose path is missing loses its slot.
    const QString tool = WriteFile(QStringLiteral("bin/tool"), "#!/bin/sh\n");
    // The folders below this one are not created, so the path rows also show that a folder setting
    // is kept without existing.
    const QString other = HomePath(QStringLiteral("elsewhere/"));

    // All rows are stored together, so some depend on others. HTTPDefault must be 1 or the HTTP
    // name, URL and port are not taken from the file, and the e-mail needs its @ or Default is
    // cleared. WindowState stays 0 in both columns because another state would bring in the rules
    // for a window that is not normal.
    std::vector<KeyCase> cases = {
        {"User", "Name", "", "Ana Lopes"},
        {"User", "Address", "", "1 rue de la Paix; Paris"},
        {"User", "E-mail", "", "ana@example.org"},
        {"User", "Default", "0", "1"},
        {"Hosts", "HTTPName", "", "My site"},
        {"Hosts", "HTTPUrl", "", "www.example.org"},
        {"Hosts", "HTTPPort", "80", "8080"},
        {"Hosts", "HTTPDefault", "0", "1"},
        {"Hosts", "FTPName", "", "Upload"},
        {"Hosts", "FTPUrl", "", "ftp.example.org"},
        {"Hosts", "FTPPort", "21", "2121"},
        {"Hosts", "FTPLogin", "", "ana"},
        {"Configuration", "Langue", "1", "2"},
        {"Configuration", "FontName", "Arial", "DejaVu Sans"},
        {"Configuration", "FontSize", "9", "10.5", "10,5"},
        {"Configuration", "FontBold", "Faux", "True", "Vrai"},
        {"Configuration", "FontItalic", "Faux", "-1", "Vrai"},
        {"Configuration", "NewDocOnStartUp", "1", "0"},
        {"Configuration", "ShowUserTags", "0", "1"},
        {"Configuration", "LastListTab", "1", "3"},
        {"Configuration", "ShowFullPath", "0", "1"},
        {"Configuration", "CharacterSet", "ISO-8859-1", "UTF-8"},
        {"Configuration", "SaveFormat", "1", "2"},
        {"Configuration", "WindowState", "0", "0"},
        {"Configuration", "ListWidth", "3015", "4000"},
        {"Configuration", "WindowLeft", "0", "150"},
        {"Configuration", "WindowTop", "0", "-300"},
        {"Configuration", "WindowHeight", "7350", "9000"},
        {"Configuration", "WindowWidth", "10830", "12000"},
        {"Toolbars", "ShowMainToolbar", "1", "0"},
        {"Toolbars", "ShowHtmlTagsToolbar", "1", "0"},
        {"Toolbars", "ShowViewersToolbar", "1", "0"},
        {"Menus", "ShowWizardsMenu", "1", "0"},
        {"Menus", "ShowMathMenu", "1", "0"},
        {"Html Viewers", "Netscape", "", "/usr/bin/netscape"},
        {"Html Viewers", "Microsoft", "", "/usr/bin/ms"},
        {"Html Viewers", "NCSA", "", "/usr/bin/ncsa"},
        {"Html Viewers", "Oracle", "", "/usr/bin/oracle"},
        {"Html Viewers", "Quaterdeck", "", "/usr/bin/qd"},
        {"Html Viewers", "NetManage", "", "/usr/bin/nm"},
        {"Html Viewers", "Sun", "", "/usr/bin/sun"},
        {"Html Viewers", "Cello", "", "/usr/bin/cello"},
        {"Html Viewers", "Other", "", "/usr/bin/firefox"},
        {"Html Viewers", "OtherName", "", "Firefox"},
        {"Paths", "HtmlFiles", root + QStringLiteral("Html Documents/"),
         other + QStringLiteral("html/")},
        {"Paths", "SsiFiles", root + QStringLiteral("Ssi Documents/"),
         other + QStringLiteral("ssi/")},
        {"Paths", "DataFiles", root + QStringLiteral("Data Files/"),
         other + QStringLiteral("data/")},
        {"Paths", "DatabaseDefinition", root + QStringLiteral("Database Definition/"),
         other + QStringLiteral("db/")},
        {"Paths", "PictureFiles", root + QStringLiteral("Pictures/"),
         other + QStringLiteral("pic/")},
        {"Paths", "SoundFiles", root + QStringLiteral("Sounds/"), other + QStringLiteral("snd/")},
        {"Paths", "MovieFiles", root + QStringLiteral("Movies/"), other + QStringLiteral("mov/")},
        {"Paths", "AppletFiles", root + QStringLiteral("Applets/"), other + QStringLiteral("app/")},
        {"Paths", "OtherFiles", root + QStringLiteral("Other Files/"),
         other + QStringLiteral("oth/")},
        {"Paths", "CgiImageMap", root + QStringLiteral("Cgi ImageMaps/"),
         other + QStringLiteral("cgi/")},
        {"Paths", "InternetShortcut", "", other + QStringLiteral("url/")},
        {"Paths", "Templates", root + QStringLiteral("Templates/"), other + QStringLiteral("tpl/")},
        {"Paths", "QuickDocsPath", root + QStringLiteral("Html Documents/"),
         other + QStringLiteral("quick/")},
        {"Paths", "Download", root + QStringLiteral("Download/"), other + QStringLiteral("dl/")},
        {"Database", "ODBCDatasource", "", "Shop"},
        {"Database", "ODBCDatabase", "", "shop.db"},
        {"Database", "ODBCUserName", "", "dbuser"},
        {"Database", "QueryTimeout", "5", "30"},
        {"Database", "LoginTimeout", "20", "60"},
        {"Database", "SystemDSN", "", "1"},
        {"Recents Files", "File1", "", recentA},
        {"Recents Files", "File2", "", recentB},
        {"Recents Files", "File3", "", recentC},
        {"Recents Files", "File4", "", recentD},
    };
    // Fills all ten slots, two keys each, so twenty rows are added. The slots share one path,
    // which shows that equal applications are not merged.
    for (int i = 1; i <= 10; ++i) {
        cases.push_back({QStringLiteral("External Apps"), QStringLiteral("App%1Name").arg(i), "",
                         QStringLiteral("Tool %1").arg(i)});
        cases.push_back(
            {QStringLiteral("External Apps"), QStringLiteral("App%1Path").arg(i), "", tool});
    }
    // Compares the file on disk with each row. The step name goes into the failure text, since the
    // same rows are checked three times.
    auto check = [&](bool changed, const char *step) {
        const IniFile written = Written();
        for (const KeyCase &c : cases) {
            // Picks the default text before the change. After it, the special text counts where
            // the row has one: FontSize was stored as 10.5 and is expected as 10,5, while HTTPPort
            // is expected as the 8080 that was stored.
            const QString expected = !changed                        ? c.writtenByDefault
                                     : c.writtenAfterChange.isNull() ? c.changed
                                                                     : c.writtenAfterChange;
            // Checked apart from the value, because a key that is missing must not pass for a key
            // that is written empty.
            EXPECT_TRUE(written.contains(c.section, c.key)) << step << ": " << qPrintable(c.key);
            EXPECT_EQ(written.value(c.section, c.key), expected)
                << step << ": " << qPrintable(c.key);
        }
    };

    { // Defaults.
        FakeEditor editor;
        SetTheEditor(&editor);
        // Language comes first, as at a real start. The Langue row needs it: without this call the
        // state would still hold the value of a fresh AppState.
        ReadLanguageAsMainDoes();
        LoadSettings();
        ASSERT_TRUE(SaveSettings());
        check(false, "defaults");
        // The editor is local to this block, so it is unregistered before it is destroyed.
        SetTheEditor(nullptr);
    }
    { // A changed store reads into the values and is written back the same.
        IniFile changed(UserFile());
        // Writes the input through IniFile rather than SaveSettings, so that loading is tested on
        // texts the program would not write itself, such as -1 for a Boolean.
        for (const KeyCase &c : cases)
            ASSERT_TRUE(changed.setValue(c.section, c.key, c.changed));
        ASSERT_TRUE(changed.save());
        // Forgets the values of the first round; otherwise a key that is not read could still look
        // right.
        App() = AppState{};
        FakeEditor editor;
        SetTheEditor(&editor);
        ReadLanguageAsMainDoes();
        LoadSettings();
        // The stored point is understood although the default locale is French.
        EXPECT_EQ(App().settings.gFontSize, 10.5);
        EXPECT_EQ(App().settings.gHTTPPort, 8080);
        // The text is a mnemonic digit and the file name without its folder.
        EXPECT_EQ(editor.recent.value(1)->text(), u"&1 a.html");
        // Applications count their mnemonics from 0, so the one in slot 1 shows the digit 0 and
        // all ten slots get by with a single digit.
        EXPECT_EQ(editor.apps.value(1)->text(), u"&0 Tool 1");
        // The stored texts go before saving. Whatever check finds afterwards was written by
        // SaveSettings and is not left over from the input.
        ASSERT_TRUE(QFile::remove(UserFile()));
        ASSERT_TRUE(SaveSettings());
        check(true, "changed");
        SetTheEditor(nullptr);
    }
    { // And what was written reads back to the same values.
        // This round starts from the converted texts, for example 10,5 and Vrai, and must give the
        // same file again.
        App() = AppState{};
        FakeEditor editor;
        SetTheEditor(&editor);
        ReadLanguageAsMainDoes();
        LoadSettings();
        ASSERT_TRUE(QFile::remove(UserFile()));
        ASSERT_TRUE(SaveSettings());
        check(true, "read back");
        SetTheEditor(nullptr);
    }
    // The sections come in the order they are written.
    EXPECT_EQ(Written().sections(),
              QStringList({QStringLiteral("User"), QStringLiteral("Hosts"),
                           QStringLiteral("Configuration"), QStringLiteral("Toolbars"),
                           QStringLiteral("Menus"), QStringLiteral("Html Viewers"),
                           QStringLiteral("Paths"), QStringLiteral("Database"),
                           QStringLiteral("Recents Files"), QStringLiteral("External Apps")}));
    // The password key must be absent altogether, not merely empty.
    EXPECT_FALSE(Written().contains(QStringLiteral("Database"), QStringLiteral("ODBCPassword")));
}

// Stored texts and what they read as.
struct ReadCase
{
    const char *what;
    // The whole content of the user file for this case; keys it does not name take their defaults.
    QByteArray ini;
    // Gets the settings after loading and tells whether they are as expected. One predicate may
    // check several fields that depend on each other.
    std::function<bool(const GeneralSettings &)> holds;
};

// Feeds raw file texts to LoadSettings and looks at the values alone. No main window is
// registered, so this also shows that loading does not need one.
TEST_F(SettingsTest, StoredTextsAreConvertedAndChecked)
{
    // Some rows in numbers: 8.123456 is rounded to four digits and gives 8.1235; 3.6 rounds to tab
    // 4, which is accepted, while 5 falls back to 1. A port of 65536 is one above the limit and
    // gives 0, not the default 80. QueryTimeout 40000 exceeds 32767 and gives 0, not the default
    // 5, but -5 fits and is kept.
    const std::vector<ReadCase> cases = {
        {"an e-mail without @ clears it and the default user", "[User]\nDefault=1\nE-mail=nobody\n",
         [](const GeneralSettings &s) { return s.gUserEMail.isEmpty() && !s.gUserDefault; }},
        {"a good e-mail keeps the default user", "[User]\nDefault=1\nE-mail=a@b\n",
         [](const GeneralSettings &s) { return s.gUserEMail == u"a@b" && s.gUserDefault; }},
        {"Default other than 1 is 0", "[User]\nDefault=2\n",
         [](const GeneralSettings &s) { return !s.gUserDefault; }},
        {"HTTPDefault 2 is not set", "[Hosts]\nHTTPDefault=2\nHTTPName=n\nHTTPUrl=u\nHTTPPort=81\n",
         [](const GeneralSettings &s) {
             // The stored port 81 is ignored along with the name and the URL, and the default 80
             // stands.
             return !s.gHTTPDefault && s.gHTTPName.isEmpty() && s.gHTTPUrl.isEmpty() &&
                    s.gHTTPPort == 80;
         }},
        {"slashes at both ends of HTTPUrl", "[Hosts]\nHTTPDefault=1\nHTTPUrl=/www.x.org/\n",
         [](const GeneralSettings &s) { return s.gHTTPUrl == u"www.x.org"; }},
        {"two leading slashes lose one", "[Hosts]\nHTTPDefault=1\nHTTPUrl=//www.x.org\n",
         [](const GeneralSettings &s) { return s.gHTTPUrl == u"/www.x.org"; }},
        {"FTPUrl loses its slashes", "[Hosts]\nFTPUrl=\\ftp.x.org\\\n",
         [](const GeneralSettings &s) { return s.gFTPUrl == u"ftp.x.org"; }},
        {"port 8080 is a port", "[Hosts]\nHTTPDefault=1\nHTTPPort=8080\nFTPPort=65535\n",
         [](const GeneralSettings &s) { return s.gHTTPPort == 8080 && s.gFTPPort == 65535; }},
        {"ports out of range or unreadable stay 0",
         "[Hosts]\nHTTPDefault=1\nHTTPPort=65536\nFTPPort=abc\n",
         [](const GeneralSettings &s) { return s.gHTTPPort == 0 && s.gFTPPort == 0; }},
        {"port 0 and negative ports stay 0", "[Hosts]\nHTTPDefault=1\nHTTPPort=0\nFTPPort=-21\n",
         [](const GeneralSettings &s) { return s.gHTTPPort == 0 && s.gFTPPort == 0; }},
        {"LastListTab 5 is 1", "[Configuration]\nLastListTab=5\n",
         [](const GeneralSettings &s) { return s.gLastListTab == 1; }},
        {"LastListTab 0 is 1", "[Configuration]\nLastListTab=0\n",
         [](const GeneralSettings &s) { return s.gLastListTab == 1; }},
        {"LastListTab 3.6 is 4", "[Configuration]\nLastListTab=3.6\n",
         [](const GeneralSettings &s) { return s.gLastListTab == 4; }},
        {"SaveFormat 4 and abc are 1", "[Configuration]\nSaveFormat=4\n",
         [](const GeneralSettings &s) { return s.gSaveFormat == 1; }},
        {"SaveFormat abc is 1", "[Configuration]\nSaveFormat=abc\n",
         [](const GeneralSettings &s) { return s.gSaveFormat == 1; }},
        {"ShowUserTags 2 is 0, NewDocOnStartUp 2 is 1",
         "[Configuration]\nShowUserTags=2\nNewDocOnStartUp=2\nShowFullPath=7\n",
         [](const GeneralSettings &s) {
             // Flags do not share one rule for odd numbers: 2 gives off for ShowUserTags and on
             // for NewDocOnStartUp, each its default, while 7 switches ShowFullPath on.
             return !s.gShowUserTags && s.gNewDocOnStartUp && s.gShowFullPath;
         }},
        {"an unreadable toolbar flag is 0",
         "[Toolbars]\nShowMainToolbar=yes\n[Menus]\nShowMathMenu=0\n",
         [](const GeneralSettings &s) { return !s.gShowMainToolbar && !s.gShowMathMenu; }},
        {"font size with a comma", "[Configuration]\nFontSize=9,5\n",
         [](const GeneralSettings &s) { return s.gFontSize == 9.5; }},
        {"font size with a point", "[Configuration]\nFontSize= 12.25 \n",
         [](const GeneralSettings &s) { return s.gFontSize == 12.25; }},
        {"font size keeps four fraction digits", "[Configuration]\nFontSize=8.123456\n",
         [](const GeneralSettings &s) { return s.gFontSize == 8.1235; }},
        {"an unreadable font size is the default", "[Configuration]\nFontSize=big\n",
         [](const GeneralSettings &s) { return s.gFontSize == 9; }},
        {"a zero font size is the default", "[Configuration]\nFontSize=0\n",
         [](const GeneralSettings &s) { return s.gFontSize == 9; }},
        {"a negative font size is the default", "[Configuration]\nFontSize=-4\n",
         [](const GeneralSettings &s) { return s.gFontSize == 9; }},
        {"Booleans in French", "[Configuration]\nFontBold=Vrai\nFontItalic=faux\n",
         [](const GeneralSettings &s) { return s.gFontBold && !s.gFontItalic; }},
        {"Booleans in English", "[Configuration]\nFontBold=TRUE\nFontItalic=False\n",
         [](const GeneralSettings &s) { return s.gFontBold && !s.gFontItalic; }},
        {"Booleans as numbers", "[Configuration]\nFontBold=-1\nFontItalic=0\n",
         [](const GeneralSettings &s) { return s.gFontBold && !s.gFontItalic; }},
        {"an unreadable Boolean is false", "[Configuration]\nFontBold=maybe\n",
         [](const GeneralSettings &s) { return !s.gFontBold; }},
        {"time-outs are 16-bit", "[Database]\nQueryTimeout=40000\nLoginTimeout=-5\n",
         [](const GeneralSettings &s) { return s.gQueryTimeout == 0 && s.gLoginTimeout == -5; }},
        {"paths are taken as they are", "[Paths]\nHtmlFiles= /data/html \n",
         [](const GeneralSettings &s) { return s.gHtmlFiles == u"/data/html"; }},
    };
    for (const ReadCase &c : cases) {
        // Each case starts clean, so a value accepted in one row cannot hide a failure in the
        // next.
        App() = AppState{};
        WriteUserFile(c.ini);
        LoadSettings();
        EXPECT_TRUE(c.holds(App().settings)) << c.what;
    }
}

// Left 40000 is beyond 16 bits and top is no number, so both keep the 123 and 456 of the window.
// The height and width sit exactly on the limits -32768 and 32767 and are taken.
TEST_F(SettingsTest, PlacementThatDoesNotFitKeepsTheWindowsOwn)
{
    FakeEditor editor;
    SetTheEditor(&editor);
    WriteUserFile("[Configuration]\nWindowLeft=40000\nWindowTop=abc\nWindowHeight=-32768\n"
                  "WindowWidth=32767\nListWidth=wide\n");
    LoadSettings();
    // Width comes before height here, so 32767 precedes -32768.
    EXPECT_EQ(editor.applied, QList<int>({0, 123, 456, 32767, -32768}));
    EXPECT_EQ(editor.listWidth, 2000);
}

// Covers what is saved when the window is not in its normal state at exit: the new state is
// written, but the last normal placement in the file must survive.
TEST_F(SettingsTest, AMaximisedOrMinimisedWindowKeepsTheStoredPosition)
{
    FakeEditor editor;
    SetTheEditor(&editor);
    WriteUserFile("[Configuration]\nWindowState=2\nWindowLeft=15\nWindowTop=30\n"
                  "WindowHeight=6000\nWindowWidth=9000\nListWidth=2500\n");
    LoadSettings();
    // Maximised: the stored position is not applied, the left panel is.
    EXPECT_EQ(editor.applied.value(0), 2);
    // The list width does not depend on the window state and is applied even when the placement is
    // not.
    EXPECT_EQ(editor.listWidth, 2500);

    // State 1, the minimised one, is tried last because the load after the loop needs it in the
    // file.
    for (const int state : {2, 1}) {
        editor.xWindowState = state;
        // A value that must not reach the file; finding 999 there would mean that the placement of
        // a window in this state was saved.
        editor.xWindowLeft = 999;
        ASSERT_TRUE(SaveSettings());
        const IniFile written = Written();
        const QString config = QStringLiteral("Configuration");
        EXPECT_EQ(written.value(config, QStringLiteral("WindowState")), QString::number(state));
        // Still the position from the first file, not 999.
        EXPECT_EQ(written.value(config, QStringLiteral("WindowLeft")), u"15") << state;
        EXPECT_EQ(written.value(config, QStringLiteral("WindowWidth")), u"9000") << state;
    }
    // The next start after a minimised exit opens normal at the stored place.
    editor.applied.clear();
    LoadSettings();
    // Stored state 1 is applied as 0, so the program does not start as a minimised window. The
    // rest is left, top, width and height from the file.
    EXPECT_EQ(editor.applied, QList<int>({0, 15, 30, 9000, 6000}));
}

// Loads lists with gaps and checks that the remaining entries move up, both in the menus and in
// the file saved afterwards.
TEST_F(SettingsTest, RecentFilesAndApplicationsCloseUpTheirGaps)
{
    const QString first = WriteFile(QStringLiteral("docs/first.htm"), "1");
    const QString third = WriteFile(QStringLiteral("docs/third.htm"), "3");
    const QString tool = WriteFile(QStringLiteral("bin/tool"), "x");
    // File2 names a deleted file and File4 is empty, which leaves two files. Among the
    // applications the first has no path and the third points nowhere, so App2 alone remains.
    const QString ini = QStringLiteral("[Recents Files]\nFile1=%1\nFile2=%2\nFile3=%3\nFile4=\n"
                                       "[External Apps]\nApp1Name=Nameless\nApp1Path=\n"
                                       "App2Name=Editor\nApp2Path=%4\n"
                                       "App3Name=Gone\nApp3Path=%5\n")
                            .arg(first, HomePath(QStringLiteral("docs/deleted.htm")), third, tool,
                                 HomePath(QStringLiteral("bin/gone")));
    WriteUserFile(ini.toUtf8());
    FakeEditor editor;
    SetTheEditor(&editor);
    LoadSettings();

    // Item 0 is shown as soon as there is at least one entry to go with it.
    EXPECT_TRUE(editor.recent[0]->isVisible());
    // The digit follows the new position and not the stored key: File3 becomes entry 2 and shows
    // &2.
    EXPECT_EQ(editor.recent[1]->text(), u"&1 first.htm");
    // The full path travels in the action's data, because the text has just the name.
    EXPECT_EQ(editor.recent[1]->data().toString(), first);
    EXPECT_EQ(editor.recent[2]->text(), u"&2 third.htm");
    EXPECT_TRUE(editor.recent[2]->isVisible());
    EXPECT_FALSE(editor.recent[3]->isVisible());
    EXPECT_TRUE(editor.apps[0]->isVisible());
    EXPECT_EQ(editor.apps[1]->text(), u"&0 Editor");
    EXPECT_EQ(editor.apps[1]->data().toString(), tool);
    EXPECT_FALSE(editor.apps[2]->isVisible());

    ASSERT_TRUE(SaveSettings());
    const IniFile written = Written();
    const QString recents = QStringLiteral("Recents Files");
    const QString apps = QStringLiteral("External Apps");
    EXPECT_EQ(written.value(recents, QStringLiteral("File1")), first);
    EXPECT_EQ(written.value(recents, QStringLiteral("File2")), third);
    // Freed slots are written as empty texts. If they were skipped, the old File3 would stay in
    // the file and come back as a duplicate at the next start.
    EXPECT_EQ(written.value(recents, QStringLiteral("File3")), u"");
    EXPECT_EQ(written.value(recents, QStringLiteral("File4")), u"");
    EXPECT_EQ(written.value(apps, QStringLiteral("App1Name")), u"Editor");
    EXPECT_EQ(written.value(apps, QStringLiteral("App1Path")), tool);
    // App1 took over the surviving application, so slots 2 to 10 must be present and empty, the
    // old App2 and App3 among them.
    for (int i = 2; i <= 10; ++i) {
        EXPECT_TRUE(written.contains(apps, QStringLiteral("App%1Name").arg(i)));
        EXPECT_EQ(written.value(apps, QStringLiteral("App%1Name").arg(i)), u"") << i;
        EXPECT_EQ(written.value(apps, QStringLiteral("App%1Path").arg(i)), u"") << i;
    }
}

// With no editor registered, SaveSettings has no window values to write and must not put defaults
// over the stored ones.
TEST_F(SettingsTest, WithoutAMainWindowItsKeysAreLeftAsStored)
{
    // The recent file does not exist, yet its key has to survive: with no menu to fill, the entry
    // is not dropped either.
    WriteUserFile("[Configuration]\nWindowState=2\nWindowLeft=77\nListWidth=1234\n"
                  "[Recents Files]\nFile1=/some/file\n");
    LoadSettings();
    ASSERT_TRUE(SaveSettings());
    const IniFile written = Written();
    EXPECT_EQ(written.value(QStringLiteral("Configuration"), QStringLiteral("WindowState")), u"2");
    EXPECT_EQ(written.value(QStringLiteral("Configuration"), QStringLiteral("WindowLeft")), u"77");
    EXPECT_EQ(written.value(QStringLiteral("Configuration"), QStringLiteral("ListWidth")), u"1234");
    EXPECT_EQ(written.value(QStringLiteral("Recents Files"), QStringLiteral("File1")),
              u"/some/file");
}

// Writes under one locale and reads under the other, as happens when the user changes the language
// of the desktop between two starts.
TEST_F(SettingsTest, BooleansAndFontSizeAreWrittenInTheLocalesWordsAndReadInAnyLocale)
{
    for (const QLocale::Language language : {QLocale::French, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        App() = AppState{};
        App().settings.gFontSize = 9.5;
        App().settings.gFontBold = true;
        ASSERT_TRUE(SaveSettings());
        const IniFile written = Written();
        const QString config = QStringLiteral("Configuration");
        const bool french = language == QLocale::French;
        EXPECT_EQ(written.value(config, QStringLiteral("FontSize")), french ? u"9,5" : u"9.5");
        EXPECT_EQ(written.value(config, QStringLiteral("FontBold")), french ? u"Vrai" : u"True");
        EXPECT_EQ(written.value(config, QStringLiteral("FontItalic")), french ? u"Faux" : u"False");

        // Read under the other locale.
        QLocale::setDefault(QLocale(french ? QLocale::English : QLocale::French));
        // Clears the 9.5 and the bold flag set above, so that both must come from the file.
        App() = AppState{};
        LoadSettings();
        // Both directions matter: 9,5 is read under English and 9.5 under French, and neither may
        // turn into 95 or fall back to 9.
        EXPECT_EQ(App().settings.gFontSize, 9.5) << french;
        EXPECT_TRUE(App().settings.gFontBold) << french;
        EXPECT_FALSE(App().settings.gFontItalic) << french;
    }
}

// Looks values up through two layers, the user's file first and then the system file, with the
// caller's default last.
TEST_F(SettingsTest, TheInstalledVersionComesFromTheSystemFileBelowTheUsersOwn)
{
    const QString system = qEnvironmentVariable("TAVELO_SYSTEM_CONFIG");
    // Stops here unless the system file lies in the test's own home, since the next step writes to
    // it.
    ASSERT_TRUE(system.startsWith(HomePath()));
    EXPECT_EQ(SettingsStore::SystemFilePath(), system);
    WriteFile(QStringLiteral("system/Tavelo.ini"), "[Version]\nTavelo=3.3.0\nLinks=3.3.0.0900\n");
    const QString version = QStringLiteral("Version");
    EXPECT_EQ(ReadSetting(QStringLiteral("Tavelo"), {}, version), u"3.3.0");
    // Section and key are matched without regard to case.
    EXPECT_EQ(ReadSetting(QStringLiteral("tavelo"), {}, QStringLiteral("VERSION")), u"3.3.0");
    // Neither file has this key, so the caller's default comes back.
    EXPECT_EQ(ReadSetting(QStringLiteral("Spider"), QStringLiteral("3.3.0.0798"), version),
              u"3.3.0.0798");

    // The general settings never write the installation's values.
    ASSERT_TRUE(SaveSettings());
    EXPECT_FALSE(Written().sections().contains(version, Qt::CaseInsensitive));
    // Byte for byte, so even a rewrite with the same values in another layout would be noticed.
    EXPECT_EQ(IniFile::load(system).toBytes(), "[Version]\nTavelo=3.3.0\nLinks=3.3.0.0900\n");

    // A value of the user's own file wins.
    WriteUserFile("[version]\ntavelo=9.9\n");
    EXPECT_EQ(ReadSetting(QStringLiteral("Tavelo"), {}, version), u"9.9");
    // The layers are merged key by key. The user's file now has a version section of its own, but
    // a key that it lacks still comes from the system file.
    EXPECT_EQ(ReadSetting(QStringLiteral("Links"), {}, version), u"3.3.0.0900");

    // Without the variable: next to the program when the build put one there, else the
    // desktop's system-wide place.
    qunsetenv("TAVELO_SYSTEM_CONFIG");
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Tavelo.ini");
    EXPECT_EQ(SettingsStore::SystemFilePath(),
              QFile::exists(beside) ? beside : QStringLiteral("/etc/xdg/Tavelo/Tavelo.ini"));
}

// Follows a value with a line break from the form through the file and back. An INI value ends
// with its line, so the break has to be encoded, and that encoding must not change how older
// values are read.
TEST_F(SettingsTest, AnAddressTypedOnTwoLinesInTheSupportFormIsTheOneReadAtTheNextStart)
{
    const QString typed = QStringLiteral("1 rue de la Paix\n75001 Paris");
    // The name has backslashes which were stored as plain text; they must not be taken for
    // escapes, before or after the file is saved again.
    WriteUserFile("[User]\nAddress=old address\nName=C:\\Users\\ana\n");
    LoadSettings();
    EXPECT_EQ(App().settings.gUserName, u"C:\\Users\\ana") << "an old value reads as it did";

    frmComSupTech *form = ShowSupTech();
    EXPECT_EQ(form->CAddress->toPlainText(), u"old address");
    form->CAddress->setPlainText(typed);
    form->CProblem->setPlainText(QStringLiteral("The page does not save."));
    // Queues a cancelled printer dialog as the answer to the click below, so nothing is printed;
    // the typed address has to be kept all the same.
    dialogs->queueCancel(test::FakeCommonDialogs::Kind::Printer);
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    form->close();
    // The form has put its address into the settings by now. It is an ASSERT because the rest of
    // the test saves and reloads this value.
    ASSERT_EQ(App().settings.gUserAddress, typed);

    EXPECT_TRUE(SaveSettings());
    EXPECT_TRUE(utility->messages.isEmpty());
    const QByteArray bytes = UserFileBytes();
    // A raw line break would leave the second line of the address alone in the file, where it is
    // no key and would be lost on reading.
    EXPECT_FALSE(bytes.contains("75001 Paris\n")) << "the address stays on its own line";

    App() = AppState{};
    LoadSettings();
    EXPECT_EQ(App().settings.gUserAddress, typed);
    EXPECT_EQ(App().settings.gUserName, u"C:\\Users\\ana");
    // Shown again after the reload, so the form itself is also checked to display both lines.
    form = ShowSupTech();
    EXPECT_EQ(form->CAddress->toPlainText(), typed);
    form->close();
}

// One bad value must not cost the user the other settings: saving reports failure, yet the file is
// written with what can be stored.
TEST_F(SettingsTest, AValueThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    // Half of a surrogate pair is no character by itself and has no valid UTF-8 form.
    App().settings.gUserName = QStringLiteral("Ana") + QChar(0xD800); // a lone surrogate
    App().settings.gUserAddress = QStringLiteral("1 rue de la Paix");
    EXPECT_FALSE(SaveSettings());
    ASSERT_EQ(utility->messages.size(), 1);
    // The style differs from the 16 expected when the whole file cannot be written.
    EXPECT_EQ(utility->messages[0].style, 48);
    // The message names the value as section and key, and must not blame the address, which was
    // stored.
    EXPECT_TRUE(utility->messages[0].text.contains(u"User/Name"))
        << qPrintable(utility->messages[0].text);
    EXPECT_FALSE(utility->messages[0].text.contains(u"User/Address"));
    EXPECT_EQ(Written().value(QStringLiteral("User"), QStringLiteral("Address")),
              u"1 rue de la Paix");
}

// Puts the file system into three states in which the settings file cannot be written. Each must
// give one message with the path and a false result, not a silent loss.
TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsReportedAndSavingFails)
{
    struct Case
    {
        const char *what;
        // Prepares the obstacle; it runs on a cleared folder.
        std::function<void()> arrange;
    };
    const QString file = SettingsStore::UserFilePath();
    const QString folder = QFileInfo(file).absolutePath();
    const Case cases[] = {
        {"the settings file is a folder", [&] { QDir().mkpath(file); }},
        {"a file stands where its folder should be",
         [&] {
             // Creates the parent first, since the blocking file takes the very name of the
             // settings folder.
             QDir().mkpath(QFileInfo(folder).absolutePath());
             QFile blocker(folder);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         }},
        // root writes into it all the same
        {"a folder without write permission",
         [&] {
             QDir().mkpath(folder);
             // Reading and entering stay allowed and writing does not, so no file can be created
             // inside.
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         }},
    };
    // Gives the folder its write permission back, without which its content could not be removed.
    // The check for a folder is needed because the path may hold a plain file or nothing at that
    // point.
    const auto writable = [&] {
        if (QFileInfo(folder).isDir())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    };
    for (const Case &c : cases) {
        writable();
        // A folder is removed by this call and a plain file by the next; whichever does not apply
        // changes nothing.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        // The superuser is not bound by permission bits, so saving would succeed there and the
        // case would fail for no reason.
        if (::geteuid() == 0 && std::strcmp(c.what, "a folder without write permission") == 0)
            continue;
        c.arrange();
        utility->messages.clear();
        App() = AppState{};
        LoadSettings();
        App().settings.gUserName = QStringLiteral("Ana");
        EXPECT_FALSE(SaveSettings()) << c.what;
        // One message for the whole file, not one for each key that could not be stored.
        ASSERT_EQ(utility->messages.size(), 1) << c.what;
        EXPECT_EQ(utility->messages[0].style, 16) << c.what;
        EXPECT_TRUE(utility->messages[0].text.contains(QDir::toNativeSeparators(file))) << c.what;
    }
    // The last case leaves the folder locked; unlocking it lets the temporary home be deleted.
    writable();
    QFile::remove(folder);
}

TEST_F(SettingsTest, TheODBCPasswordGoesToTheKeyringNeverToTheFile)
{
    // The constant is UTF-16 text, and the keyring in memory files its secrets under the same name
    // as a QString.
    const QString name = QString::fromUtf16(ODBCPasswordSecret);
    // Contains characters with a meaning in INI files, so a stray write to the file or a wrong
    // quoting would show up.
    App().settings.gODBCPassword = QStringLiteral("s3cret=;\"");
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(keyring->secrets.value(name), u"s3cret=;\"");
    // Searches the raw bytes, which would find the password under any key.
    EXPECT_FALSE(UserFileBytes().contains("s3cret"));
    EXPECT_FALSE(Written().contains(QStringLiteral("Database"), QStringLiteral("ODBCPassword")));

    App() = AppState{};
    LoadSettings();
    EXPECT_EQ(App().settings.gODBCPassword, u"s3cret=;\"");

    // Cleared by the user: gone from the keyring too.
    App().settings.gODBCPassword.clear();
    // An empty password deletes the entry here because the keyring was reached when the settings
    // were loaded, so empty really means cleared. Compare WithoutAKeyringThePasswordIsNotStored.
    ASSERT_TRUE(SaveSettings());
    EXPECT_FALSE(keyring->secrets.contains(name));
}

// Saving still succeeds without a keyring: the password is simply not kept, and it does not fall
// back to the file.
TEST_F(SettingsTest, WithoutAKeyringThePasswordIsNotStored)
{
    keyring->available = false;
    App().settings.gODBCPassword = QStringLiteral("s3cret");
    ASSERT_TRUE(SaveSettings());
    EXPECT_FALSE(UserFileBytes().contains("s3cret"));
    EXPECT_FALSE(Written().contains(QStringLiteral("Database"), QStringLiteral("ODBCPassword")));

    App() = AppState{};
    LoadSettings();
    EXPECT_TRUE(App().settings.gODBCPassword.isEmpty()) << "asked for where it is needed";
    // An empty password while the keyring cannot be asked erases nothing in it.
    keyring->secrets.insert(QString::fromUtf16(ODBCPasswordSecret), QStringLiteral("kept"));
    // The keyring returns after the load that could not ask it. The password in memory is empty
    // because it is unknown, not because the user cleared it, so saving must leave the entry
    // alone.
    keyring->available = true;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(keyring->secrets.value(QString::fromUtf16(ODBCPasswordSecret)), u"kept");
}

// Goes through three situations of an old file with a readable password: no keyring, a keyring
// present, and a password changed while there is none.
TEST_F(SettingsTest, AClearPasswordFromAnOldStoreMovesToTheKeyring)
{
    const QString name = QString::fromUtf16(ODBCPasswordSecret);
    const QByteArray old = "[Database]\nODBCUserName=dbuser\nODBCPassword=old-secret\n";

    // No keyring yet: the password is used, and the old file stays as it was.
    keyring->available = false;
    WriteUserFile(old);
    LoadSettings();
    EXPECT_EQ(App().settings.gODBCPassword, u"old-secret");
    // Saving must keep the old line for now; removing it would lose the one stored copy of a
    // password that is still in use.
    ASSERT_TRUE(SaveSettings());
    EXPECT_TRUE(UserFileBytes().contains("ODBCPassword=old-secret"));

    // With a keyring: moved at once, and the file holds it no more.
    keyring->available = true;
    App() = AppState{};
    // Loading alone does the move. There is no save between here and the checks, so it is
    // LoadSettings that rewrites the file.
    LoadSettings();
    EXPECT_EQ(App().settings.gODBCPassword, u"old-secret");
    EXPECT_EQ(keyring->secrets.value(name), u"old-secret");
    EXPECT_FALSE(UserFileBytes().contains("old-secret"));
    // Taking the password out must not touch its neighbours in the section.
    EXPECT_TRUE(UserFileBytes().contains("ODBCUserName=dbuser"));

    // A clear value that no longer is the password goes even without a keyring.
    keyring->available = false;
    WriteUserFile(old);
    App() = AppState{};
    LoadSettings();
    // The line in the file now holds an outdated password, so there is no reason left to keep it,
    // and the new one must not take its place.
    App().settings.gODBCPassword = QStringLiteral("changed");
    ASSERT_TRUE(SaveSettings());
    EXPECT_FALSE(UserFileBytes().contains("secret"));
    EXPECT_FALSE(UserFileBytes().contains("changed"));
}

// The system keyring for real: a private session bus with its own keyring daemon, in a
// process of its own so that the bus address reaches QtKeychain from the start.
TAV_CHILD_PROCESS(KeyringOnPrivateBus)
{
    // QtKeychain works through D-Bus and signals, which need an application object to deliver
    // events.
    QCoreApplication app(argc, argv);
    SystemKeyring keyring(20000);
    const QString name = QStringLiteral("KeyringTest");
    // Gives the exit code 1 and says on stderr which step failed; the parent test shows that text
    // with its own failure.
    const auto fail = [](const char *what) {
        std::fprintf(stderr, "keyring on a private bus: %s\n", what);
        return 1;
    };
    // The umlaut checks that the secret survives encoding to bytes and back.
    if (!keyring.WriteSecret(name, QStringLiteral("pässword")))
        return fail("the secret was not written");
    const Keyring::Answer found = keyring.ReadSecret(name);
    if (found.status != Keyring::Status::Found || found.secret != u"pässword")
        return fail("the secret did not read back");
    if (!keyring.DeleteSecret(name))
        return fail("the secret was not deleted");
    // NotFound and not just any failure: Unavailable would mean that the keyring could not be
    // asked, which proves nothing about the deletion.
    if (keyring.ReadSecret(name).status != Keyring::Status::NotFound)
        return fail("the deleted secret is still there");
    return 0;
}

// A start of the program with no session bus but an X display, where the bus libraries
// (Qt's own and the keyring's) would start a bus from the display: nothing may be stored, and
// nothing started.
TAV_CHILD_PROCESS(StartWithoutBus)
{
    // Must come before the application object, because Qt and its platform plugin may look for the
    // session bus while starting up.
    KeepSessionBusFromStarting();
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    // Long enough for what the platform connects to once a window is up.
    QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    SystemKeyring keyring(5000);
    const QString name = QStringLiteral("KeyringTest");
    const bool written = keyring.WriteSecret(name, QStringLiteral("secret"));
    const Keyring::Status read = keyring.ReadSecret(name).status;
    const bool deleted = keyring.DeleteSecret(name);
    // All three calls must refuse. Reading has to say Unavailable rather than NotFound, so that
    // callers do not take a missing bus for a missing password.
    if (written || read != Keyring::Status::Unavailable || deleted) {
        std::fprintf(stderr, "keyring without a bus: written %d, read %d, deleted %d\n",
                     int(written), int(read), int(deleted));
        return 1;
    }
    return 0;
}

// Checks first the decision whether a session bus runs, then what KeepSessionBusFromStarting does
// to the environment in the same cases.
TEST(SessionBus, OnlyABusOfTheUsersOwnCounts)
{
    // Lies directly under the temporary folder to keep the path short, since a socket address has
    // little room for it.
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/tavelo-bus-XXXXXX"));
    ASSERT_TRUE(runtime.isValid());
    const QString withSocket = runtime.filePath(QStringLiteral("socket"));
    const QString withFile = runtime.filePath(QStringLiteral("file"));
    const QString withFolder = runtime.filePath(QStringLiteral("folder"));
    const QString empty = runtime.filePath(QStringLiteral("empty"));
    for (const QString &folder : {withSocket, withFile, withFolder, empty})
        ASSERT_TRUE(QDir().mkpath(folder));
    // a listening socket, as the user's bus daemon leaves it
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so the path copied in below is followed by a terminating zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(withSocket + QStringLiteral("/bus"));
    // Strictly less, which leaves at least one byte for that zero.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // Binding creates the socket entry in the file system, which is what tells this folder from
    // the ones with a plain file or a folder of the same name.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QFile plain(withFile + QStringLiteral("/bus"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir().mkpath(withFolder + QStringLiteral("/bus")));

    struct Case
    {
        const char *what;
        // Stands for DBUS_SESSION_BUS_ADDRESS; a null text means that the variable is not set.
        QString address;
        QString runtimeFolder;
        bool runs;
    };
    // An address decides if it is more than blanks, so autolaunch: and disabled: give false even
    // with a socket beside them. With no address the runtime folder counts, and there bus must be
    // a socket.
    const Case cases[] = {
        {"an address", QStringLiteral("unix:path=/run/user/1000/bus"), empty, true},
        {"an address wins over no socket", QStringLiteral("unix:abstract=/tmp/dbus-x"), QString(),
         true},
        {"an address that starts a bus", QStringLiteral("autolaunch:"), withSocket, false},
        {"an address that names no bus", QStringLiteral("disabled:"), withSocket, false},
        {"a list ending in a start", QStringLiteral("unix:path=/nowhere;autolaunch:scope=*user"),
         empty, false},
        {"the user's socket", QString(), withSocket, true},
        {"blanks are no address", QStringLiteral("  "), withSocket, true},
        {"a file named bus", QString(), withFile, false},
        {"a folder named bus", QString(), withFolder, false},
        {"an empty runtime folder", QString(), empty, false},
        {"no runtime folder", QString(), QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SessionBusRuns(c.address, c.runtimeFolder), c.runs) << c.what;

    // What the program's start leaves in its environment.
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    for (const Case &c : cases) {
        if (c.address.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", c.address.toUtf8());
        // A null folder arrives as an empty variable here, not as an unset one.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtimeFolder));
        KeepSessionBusFromStarting();
        const QString after = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        // A running bus or any address given on purpose is left untouched, even one that would
        // start a bus. Just when there is neither does the start write disabled:, so that no
        // library launches one by itself.
        if (c.runs || !c.address.trimmed().isEmpty())
            EXPECT_EQ(after, c.address) << c.what << ": left as it was";
        else
            EXPECT_EQ(after, u"disabled:") << c.what;
        // Once the address says disabled:, the same decision taken from the environment must also
        // be no.
        EXPECT_FALSE(SessionBusRuns() && after == u"disabled:") << c.what;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    // qputenv with a null array would leave the variable set but empty, so an address that was
    // unset has to be removed again.
    if (savedAddress.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    ::close(listener);
}

// The processes that carry a marker in their environment, but for the X server.
static QList<qint64> ProcessesMarked(const QByteArray &marker, QStringList *names)
{
    QList<qint64> found;
    // Every process has a folder named after its number in /proc; the other folders there have
    // names that do not parse and are skipped.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        // The entries are separated by zero bytes, and a whole entry must equal the marker, so a
        // longer path that begins alike does not match. Processes that have ended or belong to
        // someone else cannot be read and are passed over.
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(marker))
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        const QString name = comm.open(QIODevice::ReadOnly)
                                 ? QString::fromUtf8(comm.readAll()).trimmed()
                                 : QString();
        // These belong to the display that the test itself put up, not to what the program
        // started.
        if (name == u"Xvfb" || name == u"xvfb-run")
            continue;
        found << pid;
        // Appends without clearing, so a caller that asks repeatedly empties the list in between.
        if (names)
            *names << name;
    }
    return found;
}

// Runs the StartWithoutBus child on a virtual display and then searches for processes which it
// left behind. Nothing may remain, neither a bus nor a keyring daemon.
TEST(SystemKeyringTest, AStartWithoutASessionBusStartsNoBusAndStoresNothing)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    // dbus-launch is the tool that would start a bus from the display; where it is missing none
    // could start, and passing would prove nothing.
    if (xvfbRun.isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        GTEST_SKIP() << "xvfb-run or dbus-launch is not installed";
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavelo-nobus-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    // Just the owner may have access, which is what is required of a runtime folder.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Child processes inherit their environment, so even a daemon that has detached itself still
    // carries this entry. The path is unique to the run, which keeps parallel runs apart.
    const QByteArray marker = "TAVELO_NO_BUS_TEST=" + QFile::encodeName(home.path());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    // Name and value must match the marker above, as ProcessesMarked compares the whole entry.
    env.insert(QStringLiteral("TAVELO_NO_BUS_TEST"), home.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The display is to come from xvfb-run and not from the desktop on which the tests run.
    env.remove(QStringLiteral("DISPLAY"));
    // The offscreen platform would not touch X, and a bus started from the display could then not
    // occur.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    QByteArray output;
    ASSERT_TRUE(test::RunChildOnDisplay(child, xvfbRun, "StartWithoutBus", 120000, output));

    // What the run left behind goes, whatever the verdict.
    // xvfb-run's own shell may still be winding down: give what ends by itself a few
    // seconds; a bus or keyring daemon never ends by itself.
    QStringList names;
    QList<qint64> left = ProcessesMarked(marker, &names);
    // At most 50 rounds of 100 ms, so about five seconds, and it stops early once nothing is left.
    for (int wait = 0; wait < 50 && !left.isEmpty(); ++wait) {
        QThread::msleep(100);
        names.clear();
        left = ProcessesMarked(marker, &names);
    }
    // Ended before the verdict below, so that a failing run does not leave daemons on the machine.
    for (const qint64 pid : left)
        ::kill(pid_t(pid), SIGTERM);
    EXPECT_TRUE(left.isEmpty()) << "left running: " << qPrintable(names.join(u' '));
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
}

// Runs the KeyringOnPrivateBus child inside dbus-run-session with a keyring daemon of its own, so
// the user's real keyring is not involved.
TEST(SystemKeyringTest, StoresReadsAndDeletesASecret)
{
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (session.isEmpty() || daemon.isEmpty())
        GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed";
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavelo-keyring-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    QDir().mkpath(home.path() + QStringLiteral("/data"));
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // The daemon keeps its keyring files in the data folder, which here disappears with the
    // temporary home.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("TAVELO_KEYRING_CHILD"), QStringLiteral("1"));
    // The address of the desktop's bus must not leak in; dbus-run-session sets that of the private
    // one.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child reports failures on stderr, and merging the channels brings them into the output
    // shown below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The daemon creates and unlocks a login keyring with the password "test".
    const QString script = QStringLiteral(
        "printf test | \"$1\" --unlock --components=secrets >/dev/null 2>&1 || exit 3; "
        "exec \"$2\" \"$3\"");
    // After the script, the second sh becomes $0, then the daemon is $1, this executable $2 and
    // the child's argument $3. Exit code 3 means that the daemon did not start, and 1 that a
    // keyring step failed. Thanks to exec the shell is replaced, so the code that arrives is the
    // child's own.
    child.start(session, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                          QStringLiteral("sh"), daemon, QCoreApplication::applicationFilePath(),
                          test::ChildArguments("KeyringOnPrivateBus").constFirst()});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    // Checked along with the code, because an exit code has a meaning just after a normal exit and
    // not after a crash.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
}

} // namespace
} // namespace tav
