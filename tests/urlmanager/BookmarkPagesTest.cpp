/*
 * Builds the bookmark pages and compares the whole result, mostly byte by byte, with the expected
 * lines. Multiple documents gives one file per row, keyword pages first and the main page linking
 * to them last; the single document puts all keywords on one page, a section for each spelling.
 * The first kind needs named rows, which RowsSet prepares, while the second needs only marked
 * bookmarks. The other tests cover what stops a build: a page already open, another file in the
 * way, or a cancelled dialog.
 */
#include "documents/TextBox.h"
#include "tests/support/ModalDriver.h"
#include "tests/urlmanager/BookmarkPagesFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrDocProperty.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

class BookmarkPagesTest : public BookmarkPagesFixture
{
protected:
    // The rows as Update would leave them: file names, and a look for the Web page.
    frmUmrShortCut &RowsSet()
    {
        // Marking through MarkRow does not make the rows, so they are filled in by a separate
        // call.
        frmUmrShortCut &w = MarkedWindow();
        w.FillBookmarkDocumentList();
        QTreeWidget &rows = *w.DocumentList;
        // Web and web share a row, and Kappa, without a keyword, gets none. This is an EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(Column(rows, 0), (QStringList{QStringLiteral("Main Document"),
                                                QStringLiteral("Web"), QStringLiteral("News")}));
        rows.topLevelItem(0)->setText(2, QStringLiteral("index.Htm"));
        rows.topLevelItem(1)->setText(2, QStringLiteral("web.Htm"));
        rows.topLevelItem(2)->setText(2, QStringLiteral("news.Htm"));
        QTreeWidgetItem *web = rows.topLevelItem(1);
        // By what the pages show, column 3 is the picture, 4 the watermark, 5 the background
        // colour, 7 the link colour and 9 the active link colour.
        web->setText(3, QStringLiteral("back.gif"));
        web->setText(4, QStringLiteral("Yes"));
        web->setText(5, QStringLiteral("white"));
        web->setText(7, QStringLiteral("blue"));
        // no picture: the watermark writes nothing
        rows.topLevelItem(2)->setText(4, QStringLiteral("Oui"));
        rows.topLevelItem(2)->setText(9, QStringLiteral("red"));
        // The cells were set from outside the dialog, so the state of the Multiple documents
        // button has to be worked out again.
        w.SetCmdOk();
        return w;
    }
    // The single page's sections, from the empty line after the body tag: Web, News and web,
    // each with the bookmarks of its own spelling that have a site name.
    static QStringList SinglePageSections()
    {
        QStringList lines;
        // Here spelling counts: Web and web are two sections with one bookmark each, though they
        // share a single row and page in the other build. The order is that of first appearance.
        const QStringList sections[] = {
            {QStringLiteral("Web"),
             QStringLiteral("     <li><a href=\"http://a.example/\">Alpha</a>")},
            {QStringLiteral("News"),
             QStringLiteral("     <li><a href=\"http://n.example/\">Nu</a>")},
            {QStringLiteral("web"),
             QStringLiteral("     <li><a href=\"http://b.example/?q=&quot;x&quot;\">Beta</a>")}};
        // Every section opens with its own empty line and rule, the first one included.
        for (const QStringList &section : sections)
            lines << QString() << QStringLiteral("<hr size=3 align=center width=80%>")
                  << QStringLiteral("<h2 align=left>") + section[0] + QStringLiteral("</h2>")
                  << QStringLiteral("<ol>") << section[1] << QStringLiteral("</ol>");
        // The empty line between the last list and the footer.
        return lines << QString();
    }
    QString Page(const QString &name) const { return HomePath(QStringLiteral("pages/")) + name; }
};

TEST_F(BookmarkPagesTest, MultipleDocumentsWritesTheKeywordPagesThenTheMainPage)
{
    App().settings.gUserDefault = true;
    frmUmrShortCut &w = RowsSet();
    ASSERT_TRUE(w.cmdMultipleDoc->isEnabled());
    w.cmdMultipleDoc->click();

    // The three pages differ only in title, body tag, heading and list; head, meta and footer are
    // shared by all.
    const QStringList head = {
        QStringLiteral("<!doctype html public \"-//IETF//DTD HTML 3.0//EN\">"),
        QStringLiteral("<html>"), QString(), QStringLiteral("<head>")};
    const QStringList meta = {
        QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=iso-8859-1\">"),
        Generator(),
        QStringLiteral("<meta name=\"Author\" content=\"Ann\">"),
        LastUpdated(),
        QStringLiteral("</head>"),
        QString()};
    const QStringList footer = {
        QStringLiteral("<p><small>Page created with Uvo.Z Tavelo - Pax.Url Manager</small></p>"),
        QStringLiteral("<hr size=3 width=80% align=center>"),
        QStringLiteral("<address><center>"),
        QStringLiteral("<i>Copyright &copy;") + Year() +
            QStringLiteral(" Ann. All rights reserved."),
        QStringLiteral("</address>"),
        QString(),
        QStringLiteral("</body>"),
        QString(),
        QStringLiteral("</html>")};
    // Both spellings are gathered in the bookmarks' order. Yes in the watermark cell becomes
    // bgproperties=fixed because there is a picture, and the quotes in Beta's address are escaped
    // so that they do not end the href.
    EXPECT_EQ(
        ReadBytes(Page(QStringLiteral("web.Htm"))),
        CrLf(head + QStringList{QStringLiteral("<title>Web</title>")} + meta +
             QStringList{QStringLiteral("<body background=\"back.gif\" bgproperties=fixed "
                                        "bgcolor=\"white\" link=\"blue\">"),
                         QString(), QStringLiteral("<h2>Web</h2>"), QStringLiteral("<ol>"),
                         QStringLiteral("     <li><a href=\"http://a.example/\">Alpha</a>"),
                         QStringLiteral("     <li><a "
                                        "href=\"http://b.example/?q=&quot;x&quot;\">Beta</a>"),
                         QStringLiteral("</ol>"), QString()} +
             footer));
    // The watermark cell says Oui, but with no picture only the active link colour reaches the
    // body tag. The bookmark without a site name keeps its line with an empty link text.
    EXPECT_EQ(ReadBytes(Page(QStringLiteral("news.Htm"))),
              CrLf(head + QStringList{QStringLiteral("<title>News</title>")} + meta +
                   QStringList{QStringLiteral("<body alink=\"red\">"), QString(),
                               QStringLiteral("<h2>News</h2>"), QStringLiteral("<ol>"),
                               QStringLiteral("     <li><a href=\"http://n.example/\">Nu</a>"),
                               QStringLiteral("     <li><a href=\"http://s.example/\"></a>"),
                               QStringLiteral("</ol>"), QString()} +
                   footer));
    // The main page links to the keyword pages by bare file name, since all lie in one folder.
    // Kappa has no keyword and so appears on none of the three pages.
    EXPECT_EQ(ReadBytes(Page(QStringLiteral("index.Htm"))),
              CrLf(head + QStringList{QStringLiteral("<title>Ann's personal bookmarks</title>")} +
                   meta +
                   QStringList{QStringLiteral("<body>"), QString(),
                               QStringLiteral("<h2>Ann's personal bookmarks</h2>"),
                               QStringLiteral("<ol>"),
                               QStringLiteral("     <li><a href=\"web.Htm\">Web</a>"),
                               QStringLiteral("     <li><a href=\"news.Htm\">News</a>"),
                               QStringLiteral("</ol>"), QString()} +
                   footer));

    // each page stays open on its file, the main page last and active
    const QList<frmTavDocument *> pages = frame.Pages();
    // Checked with ASSERT, as the indexes below rely on it.
    ASSERT_EQ(pages.size(), 3);
    // The main row is first in the list, yet its page is built last.
    EXPECT_EQ(pages[0]->CompletePath, Page(QStringLiteral("web.Htm")));
    EXPECT_EQ(pages[2]->CompletePath, Page(QStringLiteral("index.Htm")));
    EXPECT_EQ(frame.ActiveForm(), pages[2]);
    EXPECT_FALSE(pages[2]->Changed);
    EXPECT_TRUE(w.urlBookmarkPath.isEmpty());
}

TEST_F(BookmarkPagesTest, TheManagerHidesWhileItBuildsAndShowsAgainAfter)
{
    // Both start false, so a driver that never runs fails the test as surely as a wrong state
    // does.
    bool hidden = false;
    bool again = false;
    // Registered before ShowUrlManager, which blocks in the modal window. The locals captured by
    // reference outlive it, as they are read only after it returns.
    OnNextModal<frmUmrShortCut>([&](frmUmrShortCut &w) {
        w.SelectAllUrls(true);
        for (int i = 0; i < w.DocumentList->topLevelItemCount(); ++i)
            w.DocumentList->topLevelItem(i)->setText(2, QStringLiteral("p%1.Htm").arg(i));
        // Called directly, so the button's enabled state plays no part. The rows are named p0.Htm
        // to p2.Htm.
        w.cmdMultipleDocClick();
        hidden = !w.isVisible();
        // Set from inside the first driver, to catch the same window when it is shown a second
        // time.
        OnNextModal<frmUmrShortCut>([&](frmUmrShortCut &shown) {
            // The rows survive the hiding: the manager comes back with its three rows, not
            // emptied.
            again = shown.DocumentList->topLevelItemCount() == 3;
            shown.cmdClose->click();
        });
    });
    ShowUrlManager();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(again);
    EXPECT_EQ(frame.Pages().size(), 3);
}

TEST_F(BookmarkPagesTest, WithoutTheAuthorTheFooterIsTheClosingLineAlone)
{
    // gUserDefault is not switched on here, which is the only difference in settings from the full
    // page test.
    frmUmrShortCut &w = RowsSet();
    w.cmdMultipleDocClick();
    const QByteArray page = ReadBytes(Page(QStringLiteral("index.Htm")));
    // The footer goes straight from the closing line to the body's end tag, with no rule, no
    // address and no empty line between.
    EXPECT_TRUE(page.endsWith("</ol>\r\n\r\n<p><small>Page created with Uvo.Z Tavelo - Pax.Url "
                              "Manager</small></p>\r\n</body>\r\n\r\n</html>"))
        << page.toStdString();
    EXPECT_FALSE(page.contains("Author"));
}

TEST_F(BookmarkPagesTest, APageOpenInTheEditorStopsTheBuildBeforeAnythingIsWritten)
{
    frmUmrShortCut &w = RowsSet();
    // The first build leaves its three pages open in the editor, and these are what the second one
    // runs into.
    w.cmdMultipleDocClick();
    ASSERT_EQ(frame.Pages().size(), 3);
    // Removed so that a write by the second build would show. The keyword pages are written first,
    // so a check made page by page would bring this file back before reaching the index.
    QFile::remove(Page(QStringLiteral("web.Htm")));
    w.cmdMultipleDocClick();
    ASSERT_EQ(utility->messages.size(), 1);
    // The names are checked in the rows' order, so the main page is the one reported, and the
    // first hit ends the build with a single message.
    EXPECT_EQ(utility->messages[0].text,
              Page(QStringLiteral("index.Htm")) +
                  QStringLiteral(".\nThis file is currently in use. Choose another name and/or "
                                 "path for the new file."));
    EXPECT_EQ(utility->messages[0].style, 48);
    EXPECT_FALSE(QFile::exists(Page(QStringLiteral("web.Htm"))));
    // Still the three windows of the first build.
    EXPECT_EQ(frame.Pages().size(), 3);
}

TEST_F(BookmarkPagesTest, AnotherFileOfTheFolderIsReplacedOnlyWhenTheUserSaysSo)
{
    // None of the three files put here begins with the doctype line, so that line later tells a
    // built page from an old one.
    WriteFile(QStringLiteral("pages/news.Htm"), "my own notes");
    WriteFile(QStringLiteral("pages/index.Htm"), "my own index");
    // a page of an earlier build is the program's own: replaced without a question
    WriteFile(QStringLiteral("pages/web.Htm"),
              "<meta name=\"Generator\" content=\"Uvo.Z Tavelo 3 - Pax.Url Manager\">");
    frmUmrShortCut &w = RowsSet();
    // Cancel: nothing is written
    utility->replaceAnswers = {ReplaceCancel};
    w.cmdMultipleDocClick();
    // The first question is about the index, but Cancel there calls off all the pages, even
    // web.Htm, which needs no question.
    EXPECT_EQ(ReadBytes(Page(QStringLiteral("news.Htm"))), "my own notes");
    EXPECT_FALSE(ReadBytes(Page(QStringLiteral("web.Htm"))).startsWith("<!doctype"));
    // One question so far, asked in its form for several files.
    EXPECT_EQ(utility->replaceManyFiles, QList<bool>{true});
    // the rows' order: skip the index, replace the notes
    utility->replaceAnswers = {ReplaceSkip, ReplaceOne};
    w.cmdMultipleDocClick();
    // Skip spares this file only; the other two are still built.
    EXPECT_EQ(ReadBytes(Page(QStringLiteral("index.Htm"))), "my own index");
    EXPECT_TRUE(ReadBytes(Page(QStringLiteral("news.Htm"))).startsWith("<!doctype"));
    EXPECT_TRUE(ReadBytes(Page(QStringLiteral("web.Htm"))).startsWith("<!doctype"));
    // One question from the cancelled run and two from this one. web.Htm was never asked about.
    EXPECT_EQ(utility->replacePrompts.size(), 3);
    EXPECT_TRUE(utility->replacePrompts[2].startsWith(Page(QStringLiteral("news.Htm")) +
                                                      QStringLiteral(".\n")));
    // The first prompt belongs to the cancelled run and the third to the second answer of the
    // later run, both following the rows' order.
    EXPECT_TRUE(utility->replacePrompts[0].startsWith(Page(QStringLiteral("index.Htm"))));
}

TEST_F(BookmarkPagesTest, AKeywordThatReadsLikeTheMainRowGetsItsPage)
{
    // Replaces the fixture's bookmarks, leaving one whose keyword has the same text as the main
    // row.
    ASSERT_TRUE(WriteBookmarkEntries({{QStringLiteral("http://m.example/"), QStringLiteral("Em"),
                                       QStringLiteral("Main Document")}}));
    frmUmrShortCut &w = MarkedWindow();
    w.FillBookmarkDocumentList();
    // Two rows with the same text: the main one first, then the keyword's.
    ASSERT_EQ(w.DocumentList->topLevelItemCount(), 2);
    w.DocumentList->topLevelItem(0)->setText(2, QStringLiteral("index.Htm"));
    w.DocumentList->topLevelItem(1)->setText(2, QStringLiteral("main.Htm"));
    w.cmdMultipleDocClick();
    // The keyword's page lists its bookmark and is not taken for a second main page.
    EXPECT_TRUE(ReadBytes(Page(QStringLiteral("main.Htm")))
                    .contains("     <li><a href=\"http://m.example/\">Em</a>"));
    // The main page links to the other row's file, not to itself.
    EXPECT_TRUE(ReadBytes(Page(QStringLiteral("index.Htm")))
                    .contains("     <li><a href=\"main.Htm\">Main Document</a>"));
}

TEST_F(BookmarkPagesTest, TheSinglePageWithoutAProjectStaysUntitled)
{
    frmUmrShortCut &w = MarkedWindow();
    // No project is open, so neither a file question nor the properties dialog comes up.
    w.cmdSingleDoc[0]->click();
    const QList<frmTavDocument *> pages = frame.Pages();
    ASSERT_EQ(pages.size(), 1);
    // A provisional name, not a path in the pages folder.
    EXPECT_TRUE(pages[0]->CompletePath.startsWith(u"WebPage"));
    // No Author line, as gUserDefault is off, and a plain body tag, as no project gives it a look.
    QStringList lines = {
        QStringLiteral("<!doctype html public \"-//IETF//DTD HTML 3.0//EN\">"),
        QStringLiteral("<html>"),
        QString(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>My Bookmarks</title>"),
        QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=iso-8859-1\">"),
        Generator(),
        LastUpdated(),
        QStringLiteral("</head>"),
        QString(),
        QStringLiteral("<body>")};
    lines += SinglePageSections();
    lines += QStringList{
        QStringLiteral("<p><small>Page created with Uvo.Z Tavelo - Pax.Url Manager</small></p>"),
        QStringLiteral("</body>"), QString(), QStringLiteral("</html>")};
    // The editor's text has bare line feeds; CR LF appears only in the saved files.
    EXPECT_EQ(pages[0]->Texte->Text(), lines.join(u'\n'));
    // The list keeps both spellings of Web, in the order of the sections.
    EXPECT_EQ(w.iSingleList,
              (QStringList{QStringLiteral("Web"), QStringLiteral("News"), QStringLiteral("web")}));
}

TEST_F(BookmarkPagesTest, TheSinglePageInAProjectIsAskedForThenSavedWithItsLook)
{
    App().settings.gUserDefault = true;
    CurrentProject &project = App().project;
    project.gProjectOpen = true;
    project.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    project.gProjectServerPlatform = 1;
    // The picture and the style sheet are given by full path. The page is site/links.htm, so they
    // must come out as img/back.gif and css/site.css.
    project.gProjectBackgroundImage = HomePath(QStringLiteral("site/img/back.gif"));
    project.gProjectBackColor = QStringLiteral("white");
    project.gProjectTextColor = QStringLiteral("black");
    project.gProjectLinkColor = QStringLiteral("blue");
    project.gProjectActiveLinkColor = QStringLiteral("red");
    project.gProjectVisitedLinkColor = QStringLiteral("purple");
    project.gProjectExternalStyle = HomePath(QStringLiteral("site/css/site.css"));
    // Three lines joined by CR LF, expected below as three lines of the head with no doubled
    // breaks.
    project.gProjectInternalStyle = QStringLiteral("<style>\r\nbody { margin: 0 }\r\n</style>");
    QDir().mkpath(HomePath(QStringLiteral("site/img")));
    const QString path = HomePath(QStringLiteral("site/links.htm"));
    frmUmrShortCut &w = MarkedWindow();

    // the file question cancelled: nothing
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    // No driver is registered for the properties dialog here, because the cancel ends the build
    // before it would open.
    w.cmdSingleDocClick(0);
    EXPECT_TRUE(frame.Pages().isEmpty());

    dialogs->queueFile(FakeCommonDialogs::Kind::Save, path);
    // The file is asked for first and the properties after it, so the dialog already knows the
    // path.
    OnNextModal<frmUmrDocProperty>([&](frmUmrDocProperty &d) {
        EXPECT_EQ(d.windowTitle(), u"Document Property");
        EXPECT_EQ(d.CTitle->text(), u"Ann - My Bookmarks");
        // The full path with its extension, and read-only since the file question has settled it.
        // A row's dialog shows a bare name to be typed.
        EXPECT_EQ(d.CFileName->text(), path);
        EXPECT_TRUE(d.CFileName->isReadOnly());
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    w.cmdSingleDocClick(0);
    // Style sheet link first, then the internal style, both after the date line. The body tag
    // carries all five project colours.
    QStringList lines = {
        QStringLiteral("<!doctype html public \"-//IETF//DTD HTML 3.0//EN\">"),
        QStringLiteral("<html>"),
        QString(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Ann - My Bookmarks</title>"),
        QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=iso-8859-1\">"),
        Generator(),
        QStringLiteral("<meta name=\"Author\" content=\"Ann\">"),
        LastUpdated(),
        QStringLiteral("<link href=\"css/site.css\" type=\"text/css\" rel=\"StyleSheet\">"),
        QStringLiteral("<style>"),
        QStringLiteral("body { margin: 0 }"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QString(),
        QStringLiteral("<body background=\"img/back.gif\" bgcolor=\"white\" text=\"black\" "
                       "link=\"blue\" alink=\"red\" vlink=\"purple\">")};
    lines += SinglePageSections();
    lines += QStringList{
        QStringLiteral("<p><small>Page created with Uvo.Z Tavelo - Pax.Url Manager</small></p>"),
        QString(),
        QStringLiteral("<hr size=3 width=80% align=center>"),
        QString(),
        QStringLiteral("<address>"),
        QStringLiteral("<center>"),
        QStringLiteral("Copyright &copy;") + Year() + QStringLiteral(" Ann. All rights reserved."),
        QStringLiteral("</center>"),
        QStringLiteral("</address>"),
        QString(),
        QStringLiteral("</body>"),
        QString(),
        QStringLiteral("</html>")};
    // Compared with the file on disk, so both the CR LF line ends and the missing break after the
    // last line count.
    EXPECT_EQ(ReadBytes(path), CrLf(lines));
    ASSERT_EQ(frame.Pages().size(), 1);
    EXPECT_EQ(frame.Pages()[0]->CompletePath, path);
    // The title is cleared after the build, so it does not carry over to the next single page.
    EXPECT_TRUE(w.SingleDocTitle.isEmpty());
}

TEST_F(BookmarkPagesTest, ACancelledPropertiesDialogBuildsNoSinglePage)
{
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    QDir().mkpath(HomePath(QStringLiteral("site")));
    frmUmrShortCut &w = MarkedWindow();
    // The file question is answered here, so it is the second dialog that stops the build.
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, HomePath(QStringLiteral("site/b.htm")));
    OnNextModal<frmUmrDocProperty>([](frmUmrDocProperty &d) { d.cmdCancel->click(); });
    w.cmdSingleDocClick(0);
    EXPECT_TRUE(frame.Pages().isEmpty());
    // Choosing a path creates nothing; the file is written only after the properties are accepted.
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("site/b.htm"))));
}

} // namespace
} // namespace tav::test
