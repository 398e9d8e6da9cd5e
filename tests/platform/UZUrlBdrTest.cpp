#include "platform/UZUrlBdr.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace tav::test {
namespace {

class UZUrlBdrTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        root = HomePath(QStringLiteral("site/"));
        QDir().mkpath(root + QStringLiteral("pages"));
        QDir().mkpath(root + QStringLiteral("img"));
        builder = std::make_unique<UZUrlBdr>();
    }
    void TearDown() override
    {
        builder.reset();
        PlatformFixture::TearDown();
    }

    QString root; // a project folder, ending with "/"
    std::unique_ptr<UZUrlBdr> builder;
};

TEST_F(UZUrlBdrTest, RelativeUrlTable)
{
    struct Case
    {
        const char *base;
        const char *target;
        const char *expected;
    };
    const Case cases[] = {
        // same folder, subfolder, parent, sibling tree
        {"/home/u/site/index.htm", "/home/u/site/about.htm", "about.htm"},
        {"/home/u/site/index.htm", "/home/u/site/img/bg.gif", "img/bg.gif"},
        {"/home/u/site/pages/a.htm", "/home/u/site/style.css", "../style.css"},
        {"/home/u/site/pages/deep/a.htm", "/home/u/site/img/x/bg.gif", "../../img/x/bg.gif"},
        {"/home/u/site/pages/a.htm", "/home/u/site/pages/a.htm", "a.htm"},
        // the base as a folder (a page not yet saved in it)
        {"/home/u/site/", "/home/u/site/img/bg.gif", "img/bg.gif"},
        {"/home/u/site/pages/", "/home/u/site/img/", "../img/"},
        {"/home/u/site/", "/home/u/site/", "./"},
        // names differing only in case are different files here
        {"/home/u/Site/a.htm", "/home/u/site/b.htm", "../site/b.htm"},
        // dot segments are resolved first
        {"/home/u/site/pages/../a.htm", "/home/u/site/./img/bg.gif", "img/bg.gif"},
        // nothing in common but the root: the file's own address
        {"/home/u/site/a.htm", "/srv/pics/my bg.gif", "file:///srv/pics/my%20bg.gif"},
        {"/page.htm", "/img/bg.gif", "img/bg.gif"},
        {"/home/u/site/a.htm", "/srv/pics/", "file:///srv/pics/"},
        {"WebPage3", "/home/u/site/img/", "file:///home/u/site/img/"},
        // a base that is no absolute path (an untitled page, a bare name)
        {"WebPage3", "/home/u/site/img/bg.gif", "file:///home/u/site/img/bg.gif"},
        {"", "/home/u/site/img/bg.gif", "file:///home/u/site/img/bg.gif"},
        // both relative to the same folder
        {"pages/a.htm", "img/bg.gif", "../img/bg.gif"},
        {"a.htm", "img/bg.gif", "img/bg.gif"},
        // their common folder itself
        {"pages/a.htm", "img/..", "../"},
        {"pages/deep/a.htm", "./", "../../"},
        {"a.htm", ".", "./"},
        // targets that are already addresses, or already relative
        {"/home/u/site/a.htm", "http://www.example.org/bg.gif", "http://www.example.org/bg.gif"},
        {"/home/u/site/a.htm", "mailto:me@example.org", "mailto:me@example.org"},
        {"/home/u/site/a.htm", "#top", "#top"},
        {"/home/u/site/a.htm", "img/bg.gif", "img/bg.gif"},
        {"/home/u/site/a.htm", "", ""},
        // names spelt as a browser reads them, as the file URLs spell them
        {"/home/u/site/index.htm", "/home/u/site/notes#1.htm", "notes%231.htm"},
        {"/home/u/site/index.htm", "/home/u/site/%41.htm", "%2541.htm"},
        {"/home/u/site/index.htm", "/home/u/site/my page?.htm", "my%20page%3F.htm"},
        {"/home/u/site/pages/a.htm", "/home/u/site/r\u00e9sum\u00e9.htm",
         "../r%C3%A9sum%C3%A9.htm"},
        {"/home/u/site/a.htm", "/srv/notes#1 \u00e9.htm", "file:///srv/notes%231%20%C3%A9.htm"},
        {"/home/u/site/a.htm", "img/my bg.gif", "img/my%20bg.gif"},
        // a first segment with a colon would read as a scheme
        {"/home/u/site/index.htm", "/home/u/site/ab:c.htm", "./ab:c.htm"},
        {"/home/u/site/index.htm", "/home/u/site/c:d/e.htm", "./c:d/e.htm"},
        {"/home/u/site/pages/a.htm", "/home/u/site/ab:c.htm", "../ab:c.htm"},
        // the current folder is no folder to climb out of
        {"./index.htm", "img.gif", "img.gif"},
        {"./pages/a.htm", "./img/bg.gif", "../img/bg.gif"},
        // a name starting with a colon is a relative path like any other
        {"/home/u/site/a.htm", ":x.htm", "./:x.htm"},
        {":pages/a.htm", ":img/bg.gif", "../:img/bg.gif"},
        {":page.htm", "/home/u/site/img/bg.gif", "file:///home/u/site/img/bg.gif"},
    };
    for (const Case &c : cases) {
        const QString base = QString::fromUtf8(c.base);
        const QString target = QString::fromUtf8(c.target);
        const QString reference = UZUrlBdr::RelativeUrl(base, target);
        EXPECT_EQ(reference, QString::fromUtf8(c.expected)) << c.base << " -> " << c.target;
        // a browser reading it on the page finds the target file
        if (base.startsWith(u'/') && target.startsWith(u'/')) {
            const QUrl found = QUrl::fromLocalFile(base).resolved(QUrl(reference));
            QString expected = QDir::cleanPath(target);
            if (target.endsWith(u'/') && !expected.endsWith(u'/'))
                expected += u'/';
            EXPECT_EQ(found.toLocalFile(), expected) << c.base << " -> " << c.target;
        }
    }
}

TEST_F(UZUrlBdrTest, AddressHistoryReadsTheBookmarksInNumberOrderThenTheAnchors)
{
    builder->UrlListFile =
        WriteFile(QStringLiteral("data/Url.Tmn"),
                  "[Url]\r\nUrl2=http://two.example.org\r\n"
                  "url1= http://one.example.org \r\nUrl10=ftp://ten.example.org\r\n"
                  "Other=x\r\n[Hosts]\r\nHost1=not an address\r\n");
    builder->AnchorsFile =
        WriteFile(QStringLiteral("data/Anchors.Tav"), "top\n\n   \n#end\ntop\nr\xe9sum\xe9\n");
    const QStringList expected = {
        QStringLiteral("http://one.example.org"),
        QStringLiteral("http://two.example.org"),
        QStringLiteral("ftp://ten.example.org"),
        QStringLiteral("#top"),
        QStringLiteral("#end"),
        QStringLiteral("#r\u00e9sum\u00e9"),
    };
    EXPECT_EQ(builder->AddressHistory(), expected);

    builder->UrlListFile = HomePath(QStringLiteral("data/missing.Tmn"));
    builder->AnchorsFile.clear();
    EXPECT_TRUE(builder->AddressHistory().isEmpty());
}

TEST_F(UZUrlBdrTest, OkRaisesNewLinkCreatedWithTheAddressAndText)
{
    builder->AnchorsFile = WriteFile(QStringLiteral("data/Anchors.Tav"), "top\n");
    builder->Language = 1;
    QSignalSpy spy(builder.get(), &UZUrlBdr::NewLinkCreated);
    bool driven = false;
    OnNextModal<LinkDialog>([&](LinkDialog &d) {
        driven = true;
        EXPECT_EQ(d.cmdCancel->text(), QStringLiteral("&Annuler"));
        EXPECT_TRUE(d.CText->isVisible());
        EXPECT_TRUE(d.cmdBrowse->isVisible());
        EXPECT_EQ(d.CUrl->currentText(), QStringLiteral("old.htm"));
        EXPECT_EQ(d.CText->text(), QStringLiteral("Old"));
        EXPECT_EQ(d.CUrl->findText(QStringLiteral("#top")), 0);
        d.CUrl->setEditText(QString());
        EXPECT_FALSE(d.cmdOk->isEnabled()); // no link without an address
        d.CUrl->setEditText(QStringLiteral("  http://www.example.org/  "));
        d.CText->setText(QStringLiteral("Example"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    builder->EditLink(true, true, QStringLiteral("old.htm"), QStringLiteral("Old"));
    EXPECT_TRUE(driven);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("http://www.example.org/"));
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("Example"));
}

TEST_F(UZUrlBdrTest, CancelRaisesNothing)
{
    QSignalSpy spy(builder.get(), &UZUrlBdr::NewLinkCreated);
    OnNextModal<LinkDialog>([](LinkDialog &d) {
        EXPECT_FALSE(d.CText->isVisible()); // flagB false: no link text asked
        EXPECT_EQ(d.cmdCancel->text(), QStringLiteral("&Cancel"));
        d.CUrl->setEditText(QStringLiteral("typed.htm"));
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    builder->EditLink(true, false, QStringLiteral("action.asp"));
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(UZUrlBdrTest, BrowseInAProjectGivesTheFileRelativeToThePage)
{
    builder->LinkKind = 7;
    builder->StartFolder = HomePath(QStringLiteral("Pictures/")); // outside the project
    QSignalSpy spy(builder.get(), &UZUrlBdr::NewLinkCreated);
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, root + QStringLiteral("img/bg.gif"));
    OnNextModal<LinkDialog>([](LinkDialog &d) {
        QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
        EXPECT_EQ(d.CUrl->currentText(), QStringLiteral("../img/bg.gif"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    builder->EditLinkInProject(root, root + QStringLiteral("pages/a.htm"), true, false);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("../img/bg.gif"));
    ASSERT_EQ(dialogs->requests.size(), 1);
    // The choice starts in the project, and a background offers pictures first.
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, root);
    EXPECT_TRUE(dialogs->requests[0].dialog.Filter.contains(QStringLiteral("*.gif")));
}

TEST_F(UZUrlBdrTest, BrowseForAnUntitledPageIsRelativeToTheProjectAndWithoutAProjectAFileUrl)
{
    QSignalSpy spy(builder.get(), &UZUrlBdr::NewLinkCreated);
    builder->StartFolder = root + QStringLiteral("img/");
    const QString picture = root + QStringLiteral("img/bg.gif");
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, picture);
    OnNextModal<LinkDialog>([](LinkDialog &d) {
        QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    builder->EditLinkInProject(root, QStringLiteral("WebPage3"), true, false);

    dialogs->queueFile(FakeCommonDialogs::Kind::Open, picture);
    OnNextModal<LinkDialog>([](LinkDialog &d) {
        QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    builder->EditLink(true, false);

    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("img/bg.gif"));
    EXPECT_EQ(spy[1][0].toString(), QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, root + QStringLiteral("img/"));
}

TEST_F(UZUrlBdrTest, NewFileInProjectAcceptsOnlyFilesOfTheProject)
{
    QSignalSpy spy(builder.get(), &UZUrlBdr::FileSaved);

    dialogs->queueFile(FakeCommonDialogs::Kind::Save, root + QStringLiteral("pages/new.htm"));
    builder->NewFileInProject(root);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), root + QStringLiteral("pages/new.htm"));
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, root);

    // Outside the project, or climbing out of it: refused with a message, asked again.
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, HomePath(QStringLiteral("elsewhere.htm")));
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, root + QStringLiteral("../site2.htm"));
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, root + QStringLiteral("b.htm"));
    builder->NewFileInProject(root, 0);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[1][0].toString(), root + QStringLiteral("b.htm"));
    EXPECT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].icon(), int(vbExclamation));

    // Cancelled: an empty path.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    builder->NewFileInProject(root, 0);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_TRUE(spy[2][0].toString().isEmpty());
}

TEST_F(UZUrlBdrTest, NewFileInProjectSpellsThePathFromTheProjectFolder)
{
    // The user went through a link that leads into the project: the answer still starts
    // with the project folder, which callers cut off to make site addresses.
    const QString link = HomePath(QStringLiteral("shortcut"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("pages"), link));
    QSignalSpy spy(builder.get(), &UZUrlBdr::FileSaved);
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, link + QStringLiteral("/c.htm"));
    builder->NewFileInProject(root, 0);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), root + QStringLiteral("pages/c.htm"));

    // A project folder that does not exist asks nothing and answers empty.
    builder->NewFileInProject(HomePath(QStringLiteral("nowhere/")), 0);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_TRUE(spy[1][0].toString().isEmpty());
}

} // namespace
} // namespace tav::test
