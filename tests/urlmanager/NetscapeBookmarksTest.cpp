#include "documents/TextBox.h"
#include "tests/urlmanager/BookmarkPagesFixture.h"
#include "urlmanager/ModUrl.h"

#include <QPushButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

class NetscapeBookmarksTest : public BookmarkPagesFixture
{
protected:
    QString Entry(const QString &href, const QString &site) const
    {
        return QStringLiteral("          <DT><A HREF=\"") + href +
               QStringLiteral("\" ADD_DATE=\"000000000\" LAST_VISIT=\"000000000\" "
                              "LAST_MODIFIED=\"000000000\">") +
               site + QStringLiteral("</A>");
    }
    QStringList Folder(const QString &keyword, const QStringList &entries) const
    {
        QStringList lines = {QString(),
                             QStringLiteral("     <DT><H3 FOLDED ADD_DATE=\"000000000\">") +
                                 keyword + QStringLiteral("</H3>"),
                             QString(), QStringLiteral("     <DL><p>")};
        for (const QString &entry : entries)
            lines << QString() << entry;
        return lines << QString() << QStringLiteral("     </DL><p>");
    }
    QStringList Head(const QString &title) const
    {
        return {QStringLiteral("<!DOCTYPE NETSCAPE-Bookmark-file-1>"),
                QString(),
                QStringLiteral("<!--This is an automatically generated file"),
                QString(),
                QStringLiteral("Do Not Edit! -->"),
                QString(),
                QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"),
                QString(),
                QStringLiteral("<H1>") + title + QStringLiteral("</H1>"),
                QString(),
                QString(),
                QStringLiteral("<DL><p>")};
    }
    QString File() const { return HomePath(QStringLiteral("pages/bookmarks.htm")); }
};

TEST_F(NetscapeBookmarksTest, TheFileHoldsAFolderPerKeywordWithItsEntries)
{
    App().settings.gUserDefault = true;
    App().settings.gHtmlFiles = HomePath(QStringLiteral("pages/"));
    frmUmrShortCut &w = MarkedWindow();
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, File());
    w.cmdSingleDoc[1]->click();

    ASSERT_EQ(dialogs->requests.size(), 1);
    const CommonDialog &asked = dialogs->requests[0].dialog;
    EXPECT_EQ(asked.InitDir, HomePath(QStringLiteral("pages/")));
    EXPECT_EQ(asked.DialogTitle, u"Save the Bookmark File");
    EXPECT_TRUE(asked.Flags & cdl::OFNOverwritePrompt);
    const QStringList lines =
        Head(QStringLiteral("Ann - My Bookmarks")) +
        Folder(QStringLiteral("Web"),
               {Entry(QStringLiteral("http://a.example/"), QStringLiteral("Alpha"))}) +
        Folder(QStringLiteral("News"),
               {Entry(QStringLiteral("http://n.example/"), QStringLiteral("Nu"))}) +
        Folder(QStringLiteral("web"), {Entry(QStringLiteral("http://b.example/?q=&quot;x&quot;"),
                                             QStringLiteral("Beta"))}) +
        QStringList{QString(), QStringLiteral("</DL><p>")};
    EXPECT_EQ(ReadBytes(File()), CrLf(lines));
    ASSERT_EQ(frame.Pages().size(), 1);
    EXPECT_EQ(frame.Pages()[0]->CompletePath, File());
    EXPECT_FALSE(frame.Pages()[0]->IsTemplate);
    EXPECT_EQ(frame.Pages()[0]->UndoValue, CommandCode::Nothing);
}

TEST_F(NetscapeBookmarksTest, WithoutMarkedBookmarksOnlyTheFrameIsWrittenStartingInTheHome)
{
    window = std::make_unique<frmUmrShortCut>();
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, File());
    window->cmdSingleDocClick(1);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, QDir::homePath() + u'/');
    EXPECT_EQ(ReadBytes(File()), CrLf(Head(QStringLiteral("My Bookmarks")) +
                                      QStringList{QString(), QStringLiteral("</DL><p>")}));
}

TEST_F(NetscapeBookmarksTest, AnOpenDocumentsPathIsRefusedAndTheQuestionComesBack)
{
    frmUmrShortCut &w = MarkedWindow();
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, File());
    w.cmdSingleDocClick(1);
    ASSERT_EQ(frame.Pages().size(), 1);
    // the same file again: warned, asked again, then cancelled
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, File());
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    w.cmdSingleDocClick(1);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              File() + QStringLiteral(".\nThis file is open in the editor. Choose another name."));
    EXPECT_EQ(dialogs->requests.size(), 3);
    // the document prepared for it stays, empty
    ASSERT_EQ(frame.Pages().size(), 2);
    EXPECT_TRUE(frame.Pages()[1]->Texte->Text().isEmpty());
}

// A browser reads the file as HTML: markup characters in a keyword or a site name are written
// as entities, so that each folder and entry keeps its name and the file its structure.
TEST_F(NetscapeBookmarksTest, KeywordsAndSiteNamesAreWrittenAsText)
{
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://rd.example/"), QStringLiteral("Tom & \"Jerry\" <b>"),
         QStringLiteral("R&D <lab> \"x\"")},
    }));
    frmUmrShortCut &w = MarkedWindow();
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, File());
    w.cmdSingleDoc[1]->click();
    const QStringList lines =
        Head(QStringLiteral("My Bookmarks")) +
        Folder(QStringLiteral("R&amp;D &lt;lab&gt; &quot;x&quot;"),
               {Entry(QStringLiteral("http://rd.example/"),
                      QStringLiteral("Tom &amp; &quot;Jerry&quot; &lt;b&gt;"))}) +
        QStringList{QString(), QStringLiteral("</DL><p>")};
    EXPECT_EQ(ReadBytes(File()), CrLf(lines));
}

} // namespace
} // namespace tav::test
