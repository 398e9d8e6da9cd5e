// The publishing tools as the explorer runs them: what each is handed, the failures it shows,
// the robots and channel files written, and the states of their commands.

#include "tests/projects/PublishingFixture.h"

#include "core/AppState.h"
#include "projects/ChannelWriter.h"
#include "projects/ExplorerCommandRules.h"
#include "projects/RobotsWriter.h"
#include "projects/frmWpjProjectManager.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace tav::test {

namespace {

// A tool that records the properties it is given, in order, and its call, and answers as told.
class RecordingTool final : public OptionalTool
{
    Q_OBJECT
    Q_PROPERTY(QString BasePath WRITE setBasePath READ none)
    Q_PROPERTY(QString HttpRoot WRITE setHttpRoot READ none)
    Q_PROPERTY(qint16 SaveFormat WRITE setSaveFormat READ format)
public:
    // Static because each run gets its tool from the factory passed to Register, so the test never
    // holds the object. Entries pile up across runs until the test clears the list.
    static inline QStringList record;
    // What MakeRobotFile and MakeChannel return. The test sets it before each run to play a tool
    // that wrote its file or one that did not.
    static inline bool answer = false;

    // The two overrides and the property setters below append to the same list, so the record also
    // shows how the two kinds of calls are interleaved.
    void setLanguage(int language) override
    {
        record << QStringLiteral("Language=%1").arg(language);
    }
    void setFontName(const QString &font) override { record << QStringLiteral("FontName=") + font; }
    // Not a virtual of the base, and this type is local to the test, so the program can reach it
    // only by the property name through Qt's meta-object. Renaming a Q_PROPERTY above would cut
    // that route.
    void setBasePath(const QString &path) { record << QStringLiteral("BasePath=") + path; }
    void setHttpRoot(const QString &root) { record << QStringLiteral("HttpRoot=") + root; }
    void setSaveFormat(qint16 format) { record << QStringLiteral("SaveFormat=%1").arg(format); }
    // Getters exist because the properties declare READ. They record nothing, so a read would
    // leave no trace in the comparison.
    QString none() const { return {}; }
    qint16 format() const { return 0; }

    // Q_INVOKABLE lets the call be found by its name at run time, as the properties are; without
    // it the method would be missing to a caller that holds only an OptionalTool.
    Q_INVOKABLE bool MakeRobotFile()
    {
        record << QStringLiteral("MakeRobotFile()");
        return answer;
    }
    Q_INVOKABLE bool MakeChannel(const QString &folder, const QString &root)
    {
        record << QStringLiteral("MakeChannel(%1, %2)").arg(folder, root);
        return answer;
    }
    // Returns nothing, so answer has no part in the links case.
    Q_INVOKABLE void GetAllLinks(const QString &folder, const QString &root, qint16 platform)
    {
        record << QStringLiteral("GetAllLinks(%1, %2, %3)").arg(folder, root).arg(platform);
    }
};

// The channel file as the reader finds it: each element's name with its attributes' values and
// its text, in document order; the reader's error if it is not well-formed.
struct ReadChannel
{
    QStringList elements;
    QString error;
};
// Flattens the document into one entry per start tag, so nesting is not kept. An ITEM with
// HREF="x" that holds a TITLE with the text T gives two entries: ITEM HREF=x, then TITLE "T". The
// reader has decoded entities by then, so &amp; compares as a plain ampersand.
ReadChannel ParseChannel(const QByteArray &bytes)
{
    ReadChannel read;
    QXmlStreamReader xml(bytes);
    // atEnd() also turns true after a parse error, so malformed input ends the loop and keeps the
    // entries read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QString element = xml.name().toString();
            // LASTMOD is dropped from the entry, so the expected lists hold whatever its value is.
            for (const QXmlStreamAttribute &a : xml.attributes())
                if (a.name() != u"LASTMOD")
                    element += u' ' + a.name().toString() + u'=' + a.value().toString();
            read.elements << element;
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Text joins the entry of the element started last. Text made only of white space,
            // such as indentation, has been filtered out by the condition above.
            read.elements.last() += QStringLiteral(" \"") + xml.text().toString() + u'"';
        }
    }
    if (xml.hasError())
        read.error = xml.errorString();
    return read;
}

} // namespace

class PublishingTools : public PublishingFixture
{
};

// Swaps three of the tools for recorders and runs each command against them. Platform 2 and the
// path in the web address differ from OpenSite's defaults, so a value that was not taken from the
// project would show in the record.
TEST_F(PublishingTools, EachToolIsGivenTheProjectsValuesInOrderAndTheWritersListTheFolderAgain)
{
    const QString site = OpenSite(2, QStringLiteral("www.site.com/~me"));
    App().gLangue = 1;
    App().settings.gFontName = QStringLiteral("Serif");
    // SetUp has already provided these ids, so this puts the recorder in place of the program's
    // own tool. TearDown unregisters the same ids, which keeps the recorder out of later tests.
    for (const char16_t *id : {ProgIdSpider, ProgIdActiveChannel, ProgIdLinksValidator})
        OptionalTools().Register(QString::fromUtf16(id),
                                 [] { return std::make_unique<RecordingTool>(); });
    WriteFile(QStringLiteral("site/new.htm"), "<p>");
    struct Case
    {
        // One command run: the answer the tool gives, the exact calls expected in order, and
        // whether the explorer should afterwards show a file added behind its back.
        const char *name;
        void (*run)();
        bool answer;
        QStringList calls;
        bool listedAgain;
    };
    const Case cases[] = {
        {"robots, written",
         &MakeProjectRobotsFile,
         true,
         {QStringLiteral("Language=1"), QStringLiteral("BasePath=") + site,
          QStringLiteral("HttpRoot=http://www.site.com/~me"), QStringLiteral("FontName=Serif"),
          QStringLiteral("SaveFormat=2"), QStringLiteral("MakeRobotFile()")},
         true},
        {"robots, not written",
         &MakeProjectRobotsFile,
         false,
         {QStringLiteral("Language=1"), QStringLiteral("BasePath=") + site,
          QStringLiteral("HttpRoot=http://www.site.com/~me"), QStringLiteral("FontName=Serif"),
          QStringLiteral("SaveFormat=2"), QStringLiteral("MakeRobotFile()")},
         false},
        {"channel, written",
         &MakeProjectChannel,
         true,
         {QStringLiteral("Language=1"), QStringLiteral("SaveFormat=2"),
          QStringLiteral("FontName=Serif"),
          QStringLiteral("MakeChannel(%1, www.site.com/~me)").arg(site)},
         true},
        {"channel, not written",
         &MakeProjectChannel,
         false,
         {QStringLiteral("Language=1"), QStringLiteral("SaveFormat=2"),
          QStringLiteral("FontName=Serif"),
          QStringLiteral("MakeChannel(%1, www.site.com/~me)").arg(site)},
         false},
        {"links",
         &ValidateProjectLinks,
         false,
         {QStringLiteral("Language=1"), QStringLiteral("FontName=Serif"),
          QStringLiteral("GetAllLinks(%1, www.site.com/~me, 2)").arg(site)},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the list up to date first. The file written next is then unknown to the explorer,
        // and it can appear in the list only if the command itself reads the folder again.
        TheProjectExplorer()->pmRefreshDir();
        const QString added = QStringLiteral("site/added-%1.htm").arg(QString::fromUtf8(c.name));
        WriteFile(added, "<p>");
        // The record and the messages are shared by the whole table, so what the previous case
        // left must go before the command runs.
        RecordingTool::record.clear();
        RecordingTool::answer = c.answer;
        utility->messages.clear();
        c.run();
        EXPECT_EQ(RecordingTool::record, c.calls);
        EXPECT_EQ(ListedNames().contains(QFileInfo(added).fileName()), c.listedAgain);
        // Holds for the false answers too: a tool that says it wrote nothing is not treated as an
        // error.
        EXPECT_TRUE(utility->messages.isEmpty());
        // Override cursors form a stack, so null means that each one set during the command was
        // also restored.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the default pointer is back";
    }
}

// Takes three kinds of failure through the same message form: no tool registered (429), a tool
// without the called member (438) and an error raised by a working tool (76).
TEST_F(PublishingTools, AFailureShowsErrNumberAndDescriptionInAnOkBox)
{
    OpenSite();
    OptionalTools().Unregister(QString::fromUtf16(ProgIdLinksValidator));
    ValidateProjectLinks();
    // ASSERT rather than EXPECT, because the next lines index the first message.
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, vbOKOnly);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("Err 429 : The component UvoZLinks.Validator cannot be created: it "
                             "is not installed."));

    // a tool without the member the call names
    OptionalTools().Register(QString::fromUtf16(ProgIdLinksValidator),
                             [] { return std::make_unique<OptionalTool>(); });
    utility->messages.clear();
    ValidateProjectLinks();
    // value(0) gives an empty message when none was shown, so the comparison fails instead of
    // reading past the end.
    EXPECT_EQ(utility->messages.value(0).text,
              QStringLiteral("Err 438 : The component does not support the property or method "
                             "GetAllLinks."));

    // the tool's own failure: the project's folder is gone
    RegisterPublishingTools();
    // The folder is never created, and the project stays open with its path pointing there. With
    // language 1 the tool's description is French, while the "Err 76 :" in front stays the same.
    App().project.gProjectLocalFolder = HomePath(QStringLiteral("gone"));
    App().gLangue = 1;
    utility->messages.clear();
    MakeProjectRobotsFile();
    EXPECT_EQ(utility->messages.value(0).text,
              QStringLiteral("Err 76 : Le dossier du site est introuvable : ") +
                  HomePath(QStringLiteral("gone")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Runs the command four times on one site: a first write, a reopening left with Escape, then a
// replacement answered No and one answered Yes. Each round starts from the file the earlier ones
// left.
TEST_F(PublishingTools, RobotsFileExcludesTheTickedFoldersWithTheServersLineEnds)
{
    const QString site = OpenSite(1);
    // mkpath also creates the parents, so images/icons gives two rows in the dialog, /images/ and
    // /images/icons/.
    for (const char *folder : {"cgi-bin", "images/icons", "private docs", ".git"})
        QDir().mkpath(site + u'/' + QString::fromUtf8(folder));
    const QString robots = site + QStringLiteral("/robots.txt");

    // Set up before the command, because the dialog is modal: MakeProjectRobotsFile comes back
    // only once this callback has closed it.
    OnNextModal<frmRobotsFile>([](frmRobotsFile &d) {
        QStringList rows;
        for (int i = 0; i < d.FolderList->count(); ++i)
            rows << d.FolderList->item(i)->text();
        // The order matters as well as the names, since the rows are ticked below by number: 0 is
        // /cgi-bin/ and 3 is /private docs/.
        EXPECT_EQ(rows,
                  QStringList({QStringLiteral("/cgi-bin/"), QStringLiteral("/images/"),
                               QStringLiteral("/images/icons/"), QStringLiteral("/private docs/")}))
            << "hidden folders are left out";
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Robots.txt File"));
        // ticked from the keyboard, then Enter confirms
        d.FolderList->setFocus();
        d.FolderList->setCurrentRow(0);
        QTest::keyClick(d.FolderList, Qt::Key_Space);
        d.FolderList->item(3)->setCheckState(Qt::Checked);
        // The key goes to the list and not to the OK button, so this also shows that the list does
        // not swallow Enter.
        QTest::keyClick(d.FolderList, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()) << "Enter is OK";
    });
    MakeProjectRobotsFile();
    EXPECT_TRUE(utility->messages.isEmpty());
    // Platform 1 gives CR LF ends. The space in the folder name is percent-encoded in the file,
    // and the two unticked image folders have no line.
    EXPECT_EQ(Read(robots), QByteArray("# robots.txt for http://www.site.com/\r\n"
                                       "User-agent: *\r\n"
                                       "Disallow: /cgi-bin/\r\n"
                                       "Disallow: /private%20docs/\r\n"));
    EXPECT_TRUE(ListedNames().contains(QStringLiteral("robots.txt")));

    // again: the folders the file excludes come ticked; Escape leaves the file as it is
    App().project.gProjectServerPlatform = 2;
    // The names come back without their slashes and with %20 turned into a space again, so what
    // was written can be matched to the folders on disk.
    OnNextModal<frmRobotsFile>([](frmRobotsFile &d) {
        EXPECT_EQ(d.ExcludedFolders(),
                  QStringList({QStringLiteral("cgi-bin"), QStringLiteral("private docs")}));
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    MakeProjectRobotsFile();
    // The platform is already 2 here, so a rewrite would have ended this line with LF alone. The
    // CR LF shows that Escape left the file untouched.
    EXPECT_TRUE(Read(robots).startsWith("# robots.txt for http://www.site.com/\r\n"));

    // OK asks before replacing it: No keeps it, Yes writes nothing excluded with LF ends
    for (const int answer : {int(vbNo), int(vbYes)}) {
        // The callback serves one dialog, so each pass sets up its own. The second pass has to
        // untick the rows again, because No kept the file with its exclusions.
        OnNextModal<frmRobotsFile>([](frmRobotsFile &d) {
            for (int i = 0; i < d.FolderList->count(); ++i)
                d.FolderList->item(i)->setCheckState(Qt::Unchecked);
            d.cmdOk->click();
        });
        // The answer must be queued before the command runs, since the question is asked inside
        // it.
        utility->queueAnswer(answer);
        MakeProjectRobotsFile();
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text,
                  robots +
                      QStringLiteral(".\nThis file exists already. Do you want to replace it?"));
        EXPECT_EQ(utility->messages[0].style, vbYesNo + vbQuestion);
        utility->messages.clear();
    }
    // An empty Disallow line excludes nothing, and platform 2 ends the lines with LF.
    EXPECT_EQ(Read(robots), QByteArray("# robots.txt for http://www.site.com/\nUser-agent: *\n"
                                       "Disallow:\n"));
}

// A folder cannot be opened for writing as a file whatever the user's rights, so this failure does
// not depend on who runs the tests.
TEST_F(PublishingTools, AFailedRobotsWriteIsReportedAndListsNothingAgain)
{
    const QString site = OpenSite();
    // a folder where the file would go: the write fails
    QDir().mkpath(site + QStringLiteral("/robots.txt"));
    WriteFile(QStringLiteral("site/later.htm"), "<p>");
    OnNextModal<frmRobotsFile>([](frmRobotsFile &d) { d.cmdOk->click(); });
    // The folder counts as an existing robots.txt, so the question about replacing it comes first
    // and must get a Yes for the write to be tried. That makes two messages: the question, then
    // the error.
    utility->queueAnswer(vbYes);
    MakeProjectRobotsFile();
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_TRUE(
        utility->messages[1].text.startsWith(QStringLiteral("Err 75 : The file ") + site +
                                             QStringLiteral("/robots.txt cannot be written")))
        << utility->messages[1].text.toStdString();
    // later.htm was written after the site was opened, so its absence shows that the folder was
    // not listed again.
    EXPECT_FALSE(ListedNames().contains(QStringLiteral("later.htm")));
}

// Follows titles from HTML through the dialog into the channel file, then reads the file back with
// an XML parser, so escaping is judged by what a reader gets and not by the bytes.
TEST_F(PublishingTools, ChannelFileIsWellFormedXmlOfTheChosenPagesAtTheSiteAddress)
{
    const QString site = OpenSite(3, QStringLiteral("www.site.com"));
    // The title holds every kind of character that needs care: it must be decoded for the dialog
    // and escaped again in the file, or the parser would report an error.
    WriteFile(QStringLiteral("site/index.htm"),
              "<html><head><title>Tom &amp; Jerry &lt;best&gt; \"quoted\"</title></head></html>");
    // Upper-case tags, a non-ASCII letter and markup inside the title, which is kept as plain
    // text. The space in the file name has to become %20 in the address.
    WriteFile(QStringLiteral("site/sub/a b.htm"), "<TITLE>Caf\xc3\xa9 <b>1</b></TITLE>");
    WriteFile(QStringLiteral("site/sub/skip.asp"), "<p>");
    WriteFile(QStringLiteral("site/style.css"), "p {}");
    OnNextModal<frmChannelDefinition>([](frmChannelDefinition &d) {
        EXPECT_EQ(d.CTitle->text(), QStringLiteral("Tom & Jerry <best> \"quoted\""))
            << "the home page's title";
        EXPECT_EQ(d.CHomePage->currentText(), QStringLiteral("index.htm"));
        EXPECT_EQ(d.CFileName->text(), QStringLiteral("site.cdf"));
        ASSERT_EQ(d.PageList->topLevelItemCount(), 3) << "pages only";
        d.PageList->topLevelItem(2)->setCheckState(0, Qt::Unchecked); // sub/skip.asp
        d.CAbstract->setText(QStringLiteral("News & <notes>"));
        // a name that leaves the folder is refused, and the dialog stays
        d.CFileName->setText(QStringLiteral("../away"));
        d.cmdOk->click();
        EXPECT_TRUE(d.isVisible());
        // Typed without an extension; the file looked for below is news.cdf, so the dialog's
        // result gets .cdf added.
        d.CFileName->setText(QStringLiteral("news"));
        QTest::keyClick(d.CFileName, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()) << "Enter is OK";
    });
    MakeProjectChannel();
    // The only message is the refusal of ../away; the write that followed is silent.
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("The file name must be a plain name, without a folder."));
    // From the site folder, ../away would land one level up, so that is where a stray file is
    // looked for.
    EXPECT_FALSE(QFileInfo::exists(HomePath(QStringLiteral("away.cdf"))));
    const QByteArray bytes = Read(site + QStringLiteral("/news.cdf"));
    // Platform 3 ends lines with CR alone, so even one LF would be wrong.
    EXPECT_FALSE(bytes.contains('\n')) << "the Macintosh server's line ends";
    EXPECT_TRUE(bytes.contains('\r'));
    const ReadChannel read = ParseChannel(bytes);
    EXPECT_EQ(read.error, QString());
    // The channel points at the home page, with the site root as its base. The home page is listed
    // again as an item, the unticked page is absent, and each title follows the element it belongs
    // to.
    EXPECT_EQ(read.elements,
              QStringList({QStringLiteral("CHANNEL HREF=http://www.site.com/index.htm "
                                          "BASE=http://www.site.com/"),
                           QStringLiteral("TITLE \"Tom & Jerry <best> \"quoted\"\""),
                           QStringLiteral("ABSTRACT \"News & <notes>\""),
                           QStringLiteral("SCHEDULE"), QStringLiteral("INTERVALTIME DAY=1"),
                           QStringLiteral("ITEM HREF=http://www.site.com/index.htm"),
                           QStringLiteral("TITLE \"Tom & Jerry <best> \"quoted\"\""),
                           QStringLiteral("ITEM HREF=http://www.site.com/sub/a%20b.htm"),
                           QString::fromUtf8("TITLE \"Caf\xc3\xa9 <b>1</b>\"")}));
    EXPECT_TRUE(ListedNames().contains(QStringLiteral("news.cdf")));

    // Escape writes nothing
    QFile::remove(site + QStringLiteral("/news.cdf"));
    OnNextModal<frmChannelDefinition>(
        [](frmChannelDefinition &d) { QTest::keyClick(d.CTitle, Qt::Key_Escape); });
    MakeProjectChannel();
    EXPECT_TRUE(QDir(site).entryList({QStringLiteral("*.cdf")}).isEmpty());
}

// Checks eight commands in four situations. A missing web address disables just the channel
// command and its button; an open document disables the converter and the validator with theirs.
TEST_F(PublishingTools, ProgramProvidesItsFourToolsAndTheirCommandsFollowTheProject)
{
    EXPECT_TRUE(IsSpiderAvailable());
    EXPECT_TRUE(IsActiveChannelAvailable());
    EXPECT_TRUE(IsFilesConverterAvailable());
    EXPECT_TRUE(IsLinksValidatorAvailable());
    GeneralSettings &s = App().settings;
    s.gHasSpider = s.gHasActiveChannel = s.gHasFilesConverter = s.gHasLinksValidator = true;

    using G = ExplorerCommandGroup;
    struct Item
    {
        G group;
        int index;
    };
    // The positions must match those in Case::enabled. Among the buttons the order is different
    // from the menus: 13 changes with the robots item and 14 with the channel item, so without a
    // web address entries 0 and 5 are the false ones.
    const Item items[] = {{G::Tools, 3},           {G::Tools, 4},           {G::Tools, 5},
                          {G::Folder, 4},          {G::ViewersToolbar, 13}, {G::ViewersToolbar, 14},
                          {G::ViewersToolbar, 15}, {G::ViewersToolbar, 16}};
    struct Case
    {
        // setUp is a std::function because some of the lambdas capture this. enabled needs one
        // value for each entry of items, as the loop reads it by index without a check.
        const char *name;
        std::function<void()> setUp;
        // channel, converter, validator, robots, then the four buttons
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {"no project",
         [] { RefreshExplorerCommands(); },
         {false, false, false, false, false, false, false, false}},
        {"a project with a web address",
         [this] { OpenSite(); },
         {true, true, true, true, true, true, true, true}},
        {"a project without one",
         [this] {
             // OpenSite has already set the states from an address, so after clearing it they must
             // be worked out again.
             OpenSite();
             App().project.gProjectHttpRoot.clear();
             RefreshExplorerCommands();
         },
         {false, true, true, true, true, false, true, true}},
        {"a document open",
         [this] {
             OpenSite();
             OpenDocument(QStringLiteral("x"));
             RefreshExplorerCommands();
         },
         {true, false, false, true, true, true, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case closes the explorer at its end, so the next one has to show it again before
        // its own setup.
        ShowProjectExplorer();
        c.setUp();
        const frmWpjProjectManager &explorer = *TheProjectExplorer();
        for (std::size_t i = 0; i < std::size(items); ++i) {
            SCOPED_TRACE(i);
            const QAction *item = ExplorerCommand(explorer, items[i].group, items[i].index);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isVisible());
            EXPECT_EQ(item->isEnabled(), c.enabled[i]);
        }
        // Events posted by the closing are handled before the project is reset, so neither they
        // nor the project's values reach the next case.
        CloseProjectExplorer();
        QCoreApplication::processEvents();
        App().project = {};
    }
}

} // namespace tav::test

#include "PublishingToolsTest.moc"
