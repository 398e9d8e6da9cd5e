// The format converter and the link validator on small sites: which files are rewritten and
// how, and which links are listed as broken, with their page and line.

#include "tests/projects/PublishingFixture.h"

#include "core/AppState.h"
#include "core/HourglassPointer.h"
#include "projects/FilesConverter.h"
#include "projects/LinksValidator.h"
#include "projects/frmWpjNewProject.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjProjectsList.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

namespace tav::test {

namespace {

// The file's inode: a file rewritten through a temporary file gets a new one.
ino_t InodeOf(const QString &path)
{
    struct stat info = {};
    // stat follows symbolic links, so a link gives its target's inode. A path that cannot be read
    // gives 0, which means two missing files would compare equal.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Turns each top-level item into one string, its cells joined by bars, as in
// "index.htm|10|missing.htm". Comparing the whole list then checks the number of rows, their order
// and their contents at once.
QStringList Rows(const QTreeWidget &list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list.columnCount(); ++c)
            cells << list.topLevelItem(i)->text(c);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class FormatAndLinks : public PublishingFixture
{
};

// Runs the converter three times over the same site: dismissed, accepted, then with nothing left
// to do. Each step relies on the files as the step before left them.
TEST_F(FormatAndLinks, ConverterRewritesOnlyTheTextFilesWhoseLineEndsDifferAfterAsking)
{
    // Platform 2 is a Unix server, so LF is the wanted line end; platform 1, used further down,
    // wants CR LF.
    const QString site = OpenSite(2);
    const struct
    {
        const char *name;
        // The bytes are kept so that untouched files can be compared exactly later. wide.txt
        // passes its length, 6, because its text holds zero bytes and a plain C string would stop
        // after the "a".
        QByteArray bytes;
    } files[] = {
        {"dos.htm", "<p>\r\n</p>\r\n"},
        {"unix.htm", "<p>\n</p>\n"},
        {"sub/mixed.css", "a {}\r\nb {}\nc {}\rd {}"},
        {"oneline.txt", "no line end"},
        {"picture.gif", "GIF89a\r\n\r\n"},
        {"wide.txt", QByteArray("a\0\r\0\n\0", 6)},
        {".hidden/page.htm", "<p>\r\n"},
    };
    for (const auto &f : files)
        WriteFile(QStringLiteral("site/") + QString::fromUtf8(f.name), f.bytes);
    // a link to a page outside the site
    const QString outside = WriteFile(QStringLiteral("outside.htm"), "<p>\r\n");
    // Following this link would change a file outside the site, and replacing it would turn the
    // link into an ordinary file. Both are checked after the conversion.
    QFile::link(outside, site + QStringLiteral("/link.htm"));
    QFile(site + QStringLiteral("/dos.htm"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // The permissions are read back rather than assumed, so the later comparison uses what the
    // file system really stored.
    const QFileDevice::Permissions dosPermissions =
        QFile(site + QStringLiteral("/dos.htm")).permissions();
    const ino_t unixInode = InodeOf(site + QStringLiteral("/unix.htm"));
    const ino_t dosInode = InodeOf(site + QStringLiteral("/dos.htm"));

    // Escape: nothing is written
    OnNextModal<frmFilesFormat>([](frmFilesFormat &d) {
        // Two of the seven files are offered. The others already have LF, have no line end, are
        // not text, contain zero bytes or lie in a hidden folder.
        EXPECT_EQ(Rows(*d.FileList), QStringList({QStringLiteral("dos.htm|Windows (CR LF)"),
                                                  QStringLiteral("sub/mixed.css|Mixed")}));
        EXPECT_EQ(d.lblFiles->text(),
                  QStringLiteral("2 text file(s) of the site do not have the server's line ends, "
                                 "Unix (LF). Do you want to convert them?"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    VerifyProjectFilesFormat();
    EXPECT_TRUE(utility->messages.isEmpty());
    // An unchanged inode shows that the file was not even rewritten with the same contents.
    EXPECT_EQ(InodeOf(site + QStringLiteral("/dos.htm")), dosInode);

    // Enter converts
    OnNextModal<frmFilesFormat>([](frmFilesFormat &d) {
        // The key goes to the list and not to a button, so Return has to start the conversion from
        // there too.
        QTest::keyClick(d.FileList, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    VerifyProjectFilesFormat();
    EXPECT_EQ(Read(site + QStringLiteral("/dos.htm")), QByteArray("<p>\n</p>\n"));
    // CR LF, LF and a lone CR each become one LF. Counting CR LF as two line ends would leave an
    // empty line after "a {}".
    EXPECT_EQ(Read(site + QStringLiteral("/sub/mixed.css")), QByteArray("a {}\nb {}\nc {}\nd {}"));
    for (const auto &f : files) {
        if (qstrcmp(f.name, "dos.htm") != 0 && qstrcmp(f.name, "sub/mixed.css") != 0) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(Read(site + u'/' + QString::fromUtf8(f.name)), f.bytes);
        }
    }
    EXPECT_EQ(InodeOf(site + QStringLiteral("/unix.htm")), unixInode) << "not rewritten";
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/link.htm")).isSymLink());
    EXPECT_EQ(Read(outside), QByteArray("<p>\r\n"));
    EXPECT_NE(InodeOf(site + QStringLiteral("/dos.htm")), dosInode)
        << "rewritten through a temporary file";
    // A file replaced through a temporary one could take on that file's default permissions, so
    // the original ones have to be carried over.
    EXPECT_EQ(QFile(site + QStringLiteral("/dos.htm")).permissions(), dosPermissions);
    // ASSERT stops the test here if the count is wrong, so that index 0 below is valid.
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("2 file(s) converted to Unix (LF) line ends."));

    // nothing left to convert; in French
    App().gLangue = 1;
    // Drops the success message of the second run, so the count below covers the third run alone.
    utility->messages.clear();
    bool arrow = false;
    // The pointer is sampled while the message is up. By the time the converter has returned and
    // the block has ended, the override cursor may be gone.
    utility->onMessage = [&arrow](const FakeUtilityLibrary::Message &) {
        const QCursor *pointer = QGuiApplication::overrideCursor();
        arrow = pointer && pointer->shape() == Qt::ArrowCursor;
    };
    {
        RefuseUnexpectedDialogs none;
        // as a project's open road runs it
        HourglassPointer hourglass;
        VerifyProjectFilesFormat();
    }
    EXPECT_TRUE(arrow) << "the message shows the default pointer";
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("Tous les fichiers texte du site ont déjà les fins de ligne du "
                             "serveur, Unix (LF)."));
    EXPECT_EQ(utility->messages[0].style, vbInformation);
}

TEST_F(FormatAndLinks, AFileThatCannotBeRewrittenIsReportedAndTheOthersAreConverted)
{
    const QString site = OpenSite(1);
    WriteFile(QStringLiteral("site/a.htm"), "a\nb\n");
    const QString gone = WriteFile(QStringLiteral("site/sub/b.htm"), "a\nb\n");
    // while the question is up, the file becomes a folder of the same name
    OnNextModal<frmFilesFormat>([&gone](frmFilesFormat &d) {
        // The dialog has already listed the file, so the converter still tries it and meets a
        // folder. The file must go first, since mkpath cannot create a folder where a file of that
        // name exists.
        QFile::remove(gone);
        QDir().mkpath(gone);
        d.cmdConvert->click();
    });
    VerifyProjectFilesFormat();
    EXPECT_EQ(Read(site + QStringLiteral("/a.htm")), QByteArray("a\r\nb\r\n"));
    EXPECT_TRUE(QFileInfo(gone).isDir());
    ASSERT_EQ(utility->messages.size(), 1) << "the failure, and no success";
    // Only the start is compared, up to the path of the failed file, so text that follows it does
    // not matter.
    EXPECT_TRUE(utility->messages[0].text.startsWith(
        QStringLiteral("Err 75 : These files could not be rewritten; they were left as they "
                       "were:\n") +
        gone))
        << utility->messages[0].text.toStdString();
}

// The file has LF while the server wants CR LF, so there is something to convert in both passes.
// The first pass must not ask, and the second cancels, so the file stays as it is.
TEST_F(FormatAndLinks, OpeningOrCreatingAProjectChecksItsFilesOnceWhenTheConverterIsThere)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/a.htm"), "a\nb\n");
    Project &p = AddProject(QStringLiteral("Site"), site);
    p.ServerPlatform = 1;
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        ShowProjectExplorer();
        App().settings.gHasFilesConverter = installed;
        int asked = 0;
        // A handler is armed only in the pass that expects the question.
        if (installed)
            OnNextModal<frmFilesFormat>([&asked](frmFilesFormat &d) {
                ++asked;
                EXPECT_NE(QGuiApplication::overrideCursor(), nullptr)
                    << "the hourglass of the open road";
                d.cmdCancel->click();
            });
        // This dialog appears before the format question although its handler is armed after it;
        // the dialog type decides which handler runs.
        OnNextModal<frmWpjProjectsList>([](frmWpjProjectsList &d) {
            d.ProjectsList->setCurrentItem(d.ProjectsList->topLevelItem(0));
            d.cmdOpen->click();
        });
        OpenProject();
        // Lets queued work run before the counts are read, so a second question posted for later
        // would be noticed too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(App().project.gProjectOpen);
        EXPECT_EQ(asked, installed ? 1 : 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        CloseProjectExplorer();
        QCoreApplication::processEvents();
    }

    // a new project on a folder of its own
    const QString other = Folder(QStringLiteral("other"));
    WriteFile(QStringLiteral("other/b.htm"), "a\nb\n");
    ShowProjectExplorer();
    App().settings.gHasFilesConverter = true;
    QStringList listed;
    // The answer must be waiting before cmdChange is clicked, because that click asks for a
    // folder.
    dialogs->folderAnswers.push_back(other);
    OnNextModal<frmWpjNewProject>([&listed](frmWpjNewProject &d) {
        QTest::keyClicks(d.CName, QStringLiteral("Other"));
        d.cmdChange->click();
        // Armed just before CmdOk is clicked, since accepting the new project is what leads to the
        // format question.
        OnNextModal<frmFilesFormat>([&listed](frmFilesFormat &format) {
            listed = Rows(*format.FileList);
            format.cmdCancel->click();
        });
        d.CmdOk->click();
    });
    CreateNewProject();
    QCoreApplication::processEvents();
    EXPECT_TRUE(App().project.gProjectOpen);
    // The row names the line ends the file has now, not those it would be given.
    EXPECT_EQ(listed, QStringList(QStringLiteral("b.htm|Unix (LF)")));
}

// The check after opening speaks only when there is something to convert; the converter's own
// command says that every file is already right.
TEST_F(FormatAndLinks, TheCheckOnOpenIsSilentWhenNothingNeedsConverting)
{
    const QString site = Folder(QStringLiteral("site"));
    // The file already has the CR LF that platform 1 wants, so the check on opening has nothing to
    // report.
    WriteFile(QStringLiteral("site/a.htm"), "a\r\nb\r\n");
    AddProject(QStringLiteral("Site"), site).ServerPlatform = 1;
    App().settings.gHasFilesConverter = true;
    ShowProjectExplorer();
    frmWpjProjectManager *explorer = TheProjectExplorer();
    ASSERT_NE(explorer, nullptr);
    OnNextModal<frmWpjProjectsList>([](frmWpjProjectsList &d) {
        d.ProjectsList->setCurrentItem(d.ProjectsList->topLevelItem(0));
        QTest::mouseClick(d.cmdOpen, Qt::LeftButton);
    });
    explorer->mnuFileItem[1]->trigger(); // Open Project
    QCoreApplication::processEvents();
    ASSERT_TRUE(App().project.gProjectOpen);
    // GoogleTest evaluates the streamed part only on failure, so first() is not called on an empty
    // list.
    EXPECT_TRUE(utility->messages.isEmpty()) << utility->messages.first().text.toStdString();

    // Triggering a disabled action does nothing, so a disabled command would otherwise show up
    // only as a missing message.
    ASSERT_TRUE(explorer->mnuToolsItem[4]->isEnabled());
    explorer->mnuToolsItem[4]->trigger(); // File Format Converter
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(
        QStringLiteral("Every text file of the site already has the server's line ends")))
        << utility->messages[0].text.toStdString();
    CloseProjectExplorer();
    QCoreApplication::processEvents();
}

TEST_F(FormatAndLinks, ValidatorListsEachBrokenLocalLinkWithItsPageAndLine)
{
    // Naming the site's host makes absolute links to it count as local, which is how gone.htm can
    // be reported below.
    const QString site = OpenSite(2, QStringLiteral("www.site.com"));
    WriteFile(QStringLiteral("site/images/logo.gif"), "GIF89a");
    WriteFile(QStringLiteral("site/index.htm"),
              "<html><body>\r\n"
              "<a href=\"#top\">top</a> <a href='http://elsewhere.com/x.htm'>x</a>\r\n"
              "<a HREF=\"mailto:me@site.com\">me</a> <a href=\"https://www.site.com/\">home</a>\r\n"
              "<img src=\"images/logo.gif\" alt=\"logo\">\r\n"
              "<a href=\"sub/page.htm#part\">ok</a> <a href=\"sub/page.htm?x=1&amp;y=2\">ok</a>\r\n"
              "<!-- <a href=\"commented.htm\"> -->\r\n"
              "<p>text</p>\r\n"
              "<a\r\n  class=x\r\n  href=\"missing.htm\">broken</a>\r\n"
              "</body></html>\r\n");
    WriteFile(QStringLiteral("site/sub/page.htm"),
              "<p>\n"
              "<a href=\"../index.htm\">up</a> <img SRC=../images/logo.gif>\n"
              "<a href=\"http://www.site.com/sub/gone.htm\">gone</a>\n"
              "<script>var s = \"<a href='nope.htm'>\";</script>\n"
              "<a href=\"<%= link %>\">server</a> <a href=\"javascript:go()\">go</a>\n");
    OnNextModal<frmLinksValidator>([](frmLinksValidator &d) {
        EXPECT_EQ(Rows(*d.LinksList),
                  QStringList({QStringLiteral("index.htm|10|missing.htm"),
                               QStringLiteral("sub/page.htm|3|http://www.site.com/sub/gone.htm")}));
        EXPECT_EQ(d.lblSummary->text(),
                  QStringLiteral("2 broken link(s) in the 2 pages of the site."));
        // sorted by the user: the line, then the link, both ways
        d.LinksList->header()->setSortIndicator(frmLinksValidator::ColLine, Qt::AscendingOrder);
        // By number 3 comes before 10; compared as text, "10" would come first.
        EXPECT_EQ(d.LinksList->topLevelItem(0)->text(frmLinksValidator::ColLine),
                  QStringLiteral("3"));
        d.LinksList->header()->setSortIndicator(frmLinksValidator::ColLink, Qt::DescendingOrder);
        EXPECT_EQ(d.LinksList->topLevelItem(0)->text(frmLinksValidator::ColLink),
                  QStringLiteral("missing.htm"));
        QTest::keyClick(d.LinksList, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    ValidateProjectLinks();
    // With broken links to show, the result window is the whole answer and no message follows.
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(FormatAndLinks, ValidatorSortsLinesByNumberAndTellsNamesApartOnlyOnAUnixServer)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/Images/Logo.GIF"), "GIF89a");
    QByteArray page;
    for (int line = 1; line <= 12; ++line)
        page += line == 2 || line == 11 ? "<img src=\"x.gif\">\n" : "\n";
    page += "<img src=\"images/logo.gif\">\n";
    WriteFile(QStringLiteral("site/a.htm"), page);
    // Returns "line:link" strings in the order found. The site path needs its trailing slash, and
    // the empty host means no absolute link is treated as local.
    const auto links = [&](int platform) {
        QStringList found;
        for (const BrokenLink &b : FindBrokenLinks(site + u'/', QString(), platform))
            found << QStringLiteral("%1:%2").arg(b.line).arg(b.link);
        return found;
    };
    EXPECT_EQ(links(1), QStringList({QStringLiteral("2:x.gif"), QStringLiteral("11:x.gif")}));
    // The file is Images/Logo.GIF. Platform 1 accepts images/logo.gif for it, while platform 2
    // reports the link as broken.
    EXPECT_EQ(links(2), QStringList({QStringLiteral("2:x.gif"), QStringLiteral("11:x.gif"),
                                     QStringLiteral("13:images/logo.gif")}));

    // The window is filled directly and never shown, so sorting is tested apart from the scan.
    frmLinksValidator window(2);
    for (const BrokenLink &b : FindBrokenLinks(site + u'/', QString(), 1))
        window.AddLink(b);
    window.LinksList->sortByColumn(frmLinksValidator::ColLine, Qt::DescendingOrder);
    EXPECT_EQ(window.LinksList->topLevelItem(0)->text(frmLinksValidator::ColLine),
              QStringLiteral("11"))
        << "11 before 2: by number, not by text";
}

// A target is a path relative to the site's root, worked out from the page that holds the link.
// For "../../out.htm" on sub/a.htm, the first step up leaves sub and the second leaves the site,
// which gives "../out.htm".
TEST_F(FormatAndLinks, LocalTargetOfEachKindOfLink)
{
    const struct
    {
        const char *link;
        const char *page;
        std::optional<QString> target;
    } cases[] = {
        {"#x", "a.htm", std::nullopt},
        {"", "a.htm", std::nullopt},
        {"http://elsewhere.com/a.htm", "a.htm", std::nullopt},
        {"mailto:me@site.com", "a.htm", std::nullopt},
        {"ftp://www.site.com/a.htm", "a.htm", std::nullopt},
        {"//elsewhere.com/a.htm", "a.htm", std::nullopt},
        {"http://www.site.com.evil/a.htm", "a.htm", std::nullopt},
        {"<%= x %>", "a.htm", std::nullopt},
        {"HTTP://WWW.SITE.COM/b/c.htm", "a.htm", QStringLiteral("b/c.htm")},
        {"//www.site.com", "a.htm", QString()},
        {"b.htm#x", "sub/a.htm", QStringLiteral("sub/b.htm")},
        {"?q=1", "sub/a.htm", QStringLiteral("sub/a.htm")},
        {"/top.htm", "sub/a.htm", QStringLiteral("top.htm")},
        {"../../out.htm", "sub/a.htm", QStringLiteral("../out.htm")},
        {"./x/../y/", "sub/a.htm", QStringLiteral("sub/y/")},
        {"my%20page.htm", "a.htm", QStringLiteral("my page.htm")},
        {"a&amp;b.htm", "a.htm", QStringLiteral("a&b.htm")},
        {"images\\logo.gif", "a.htm", QStringLiteral("images/logo.gif")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(LocalTarget(QString::fromUtf8(c.link), QString::fromUtf8(c.page),
                              QStringLiteral("www.site.com")),
                  c.target);
    }
}

} // namespace tav::test
