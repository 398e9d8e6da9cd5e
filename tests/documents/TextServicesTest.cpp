/*
 * Exercises the text services on real document windows: tag checks, tag removal, generated page
 * heads, character entities, site addresses and the two dialogs that pick a colour or a component.
 * Several functions take their input from the shared application state or leave a result there,
 * such as the tag to look for, the user name or the project folder, so the tests set that state
 * just before each call. Functions that insert text work on the box they are given, which may be a
 * document's or a dialog's. Texts that the user can see are fetched from the text provider, so
 * they follow its language.
 */
#include "tests/documents/DocumentFixture.h"

#include "documents/TextServices.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace tav::test {
namespace {

using TextServices = DocumentFixture;

TEST_F(TextServices, DocumentContainsTagIgnoresCase)
{
    const struct
    {
        const char *text;
        const char *tag;
        bool found;
    } cases[] = {
        {"<html><body>", "<html", true}, {"<HTML lang=fr>", "<html", true},
        {"<HtMl>", "<html", true},       {"text\n  <Body bgcolor=red>", "<body", true},
        {"<htm>", "<html", false},       {"", "<html", false},
        {"html", "<html", false},
    };
    for (const auto &c : cases) {
        frmTavDocument &doc = NewDocument(QString::fromUtf8(c.text));
        // The tag is not an argument. It travels through the shared state, and the result is left
        // there as well as returned.
        App().documents.gTagToCheck = QString::fromUtf8(c.tag);
        EXPECT_EQ(DocumentContainsTag(*doc.Texte), c.found) << c.text;
        EXPECT_EQ(App().documents.gTagFound, c.found);
    }
}

TEST_F(TextServices, CheckDocumentSkeletonWantsHtmlHeadTitleAndABody)
{
    const struct
    {
        const char *text;
        bool passes;
    } cases[] = {
        {"<html><head><title>t</title></head><body></body></html>", true},
        {"<html><head><title>t</title></head><frameset></frameset>", true},
        {"<html><head><title>t</title><style></style></head>", true},
        {"<html><head><title>t</title></head>", false},
        {"<html><head></head><body></body>", false}, // no title, even with a body
        {"<head><title>t</title><body>", false},
        {"<HTML><HEAD><TITLE>t</TITLE><BODY>", true},
    };
    for (const auto &c : cases) {
        frmTavDocument &doc = NewDocument(QString::fromUtf8(c.text));
        // The search direction is set to 0 so that the value 1 afterwards can come only from the
        // check. It is left at 1 whether the page passes or fails.
        App().find.gFindDirection = 0;
        EXPECT_EQ(CheckDocumentSkeleton(*doc.Texte), c.passes) << c.text;
        // The shared flag ends up holding the verdict on the whole page, not the result of the
        // last tag searched.
        EXPECT_EQ(App().documents.gTagFound, c.passes);
        EXPECT_EQ(App().find.gFindDirection, 1);
    }
}

TEST_F(TextServices, StripAllTagsRemovesEveryTagInOneUndoableStep)
{
    const struct
    {
        const char *before;
        const char *after;
    } cases[] = {
        {"before <b>word</b> after", "before word after"},
        {"<p>one</p>\n<p>two</p>", "one\ntwo"},
        {"no tags at all", "no tags at all"},
        {"text < unclosed", "text "},
        {"a<b>c<d", "ac"},
        {"keep > this <i>x</i>", "keep > this x"},
        {"<tag\nover lines>rest", "rest"},
        {"<a><b><c>", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        frmTavDocument &doc = NewDocument(QString::fromUtf8(c.before));
        // The caret is put at 3 to show that it is restored after the text is replaced.
        Select(doc, 3, 0);
        editor->progressValues.clear();
        StripAllTags(doc, true);
        EXPECT_EQ(doc.Texte->Text(), QString::fromUtf8(c.after));
        EXPECT_EQ(doc.UndoValue, CommandCode::StripTags);
        // The step is recorded even where the text had no tags, so Undo is on offer after each
        // run.
        EXPECT_TRUE(doc.HInitUndo);
        EXPECT_FALSE(doc.HInitRedo);
        EXPECT_FALSE(App().find.gLoopRunning);
        // The bar returns to zero here, and the flag that marks a running loop must be down too,
        // or the editor would still look busy.
        EXPECT_EQ(editor->progress.value(), 0);
        // The caret cannot lie beyond the new end: "a<b>c<d" shrinks to two characters, so it
        // lands at 2, and in an emptied text at 0.
        EXPECT_EQ(doc.Texte->SelStart(), std::min(3, doc.Texte->Length()));
        EXPECT_EQ(editor->undo.caption, QStringLiteral("&Undo Strip Tags"));
        UndoLastChange(doc);
        EXPECT_EQ(doc.Texte->Text(), QString::fromUtf8(c.before));
    }
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(TextServices, StripAllTagsAsksFirstUnlessToldNotTo)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("<b>x</b>"));
    // Cancel comes first so that the same document can show both outcomes: text and undo record
    // untouched, then stripped after OK.
    utility->queueAnswer(vbCancel);
    StripAllTags(doc);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"StripAllTagsQuestion"));
    // The second button, Cancel, is the default, so pressing Enter without reading does not strip
    // the page.
    EXPECT_EQ(utility->messages[0].style, vbOKCancel | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    utility->queueAnswer(vbOK);
    StripAllTags(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("x"));
}

TEST_F(TextServices, GeneratedPageHeads)
{
    GeneralSettings &s = App().settings;
    // The language must be chosen before the title is read, because the expected strings below are
    // built from it.
    Texts().setLanguage(2);
    const QString title = Texts().Text(u"DefaultPageTitle");
    frmTavDocument &doc = NewDocument();
    InsertDoctypeAndHead(*doc.Texte);
    EXPECT_EQ(
        doc.Texte->Text(),
        QStringLiteral("<!doctype html public \"-//IETF//DTD HTML 3.0//EN\">\n<html>\n\n<head>\n"));

    const struct
    {
        bool userDefault;
        const char *name;
        QString line;
    } titles[] = {
        {false, "Ann", QStringLiteral("<title>%1</title>\n").arg(title)},
        {true, "", QStringLiteral("<title>%1</title>\n").arg(title)},
        {true, "Ann", QStringLiteral("<title>Ann - %1</title>\n").arg(title)},
        {true, "Ann \"A\"", QStringLiteral("<title>Ann &quot;A&quot; - %1</title>\n").arg(title)},
        {true, "Tom & <Jerry>",
         QStringLiteral("<title>Tom &amp; &lt;Jerry&gt; - %1</title>\n").arg(title)},
    };
    for (const auto &c : titles) {
        s.gUserDefault = c.userDefault;
        s.gUserName = QString::fromUtf8(c.name);
        frmTavDocument &page = NewDocument();
        InsertTitleTag(*page.Texte);
        EXPECT_EQ(page.Texte->Text(), c.line) << c.name;
    }

    s.gUserDefault = true;
    s.gUserName = QStringLiteral("Ann & <Bo>");
    frmTavDocument &heading = NewDocument(QStringLiteral("[sel]"));
    // The whole text is selected, so the inserted title and heading must replace it and not stand
    // before or after it.
    Select(heading, 0, 5);
    InsertTitleAndHeading(*heading.Texte);
    EXPECT_EQ(heading.Texte->Text(),
              QStringLiteral("<TITLE>Ann &amp; &lt;Bo&gt; - %1</TITLE>\n\n"
                             "<H1>Ann &amp; &lt;Bo&gt; - %1</H1>\n\n")
                  .arg(title));
}

TEST_F(TextServices, MetaTagsHaveThreeOrFourLines)
{
    GeneralSettings &s = App().settings;
    s.gCharacterSet = QStringLiteral("ISO-8859-1");
    const QString version = Texts().VersionText();
    const QString today = QDate::currentDate().toString(Texts().Text(u"LastUpdatedFormat"));
    // Builds the expected block of lines. The author is a pointer because there are three cases:
    // null means no author line, an empty string means a line with empty content, and a name is
    // written into the line as given, already escaped.
    const auto expected = [&](const QString &suffix, const QString *author) {
        QString text = QStringLiteral("<meta http-equiv=\"Content-Type\" "
                                      "content=\"text/html;charset=ISO-8859-1\">\n") +
                       QStringLiteral("<meta name=\"Generator\" content=\"Uvo.Z Tavelo %1%2\">\n")
                           .arg(version, suffix);
        if (author)
            text += QStringLiteral("<meta name=\"Author\" content=\"%1\">\n").arg(*author);
        return text + QStringLiteral("<meta name=\"Last Updated\" content=\"%1\">\n").arg(today);
    };
    const QString empty;
    const QString quoted = QStringLiteral("A &quot;B&quot;");
    const struct
    {
        bool userDefault;
        QString name;
        int kind;
        QString result;
    } cases[] = {
        {false, QStringLiteral("Ann"), 0, expected(QString(), nullptr)},
        {true, QString(), 3, expected(QStringLiteral(" - Pax.Data"), &empty)},
        {true, QStringLiteral("A \"B\""), 2,
         expected(QStringLiteral(" - Pax.Url Manager"), &quoted)},
        {false, QString(), 5, expected(QStringLiteral(" - Pax.Data-IDC"), nullptr)},
        {false, QString(), 4, expected(QStringLiteral(" - Pax.Data-Form"), nullptr)},
    };
    for (const auto &c : cases) {
        s.gUserDefault = c.userDefault;
        s.gUserName = c.name;
        frmTavDocument &doc = NewDocument();
        InsertMetaTags(*doc.Texte, c.kind);
        EXPECT_EQ(doc.Texte->Text(), c.result) << c.kind;
    }
    // a character set holding a quote cannot break the attribute
    s.gCharacterSet = QStringLiteral("x\"y");
    s.gUserDefault = false;
    frmTavDocument &doc = NewDocument();
    InsertMetaTags(*doc.Texte, 0);
    EXPECT_TRUE(doc.Texte->Text().contains(QStringLiteral("charset=x&quot;y\">")));
}

TEST_F(TextServices, InsertCharacterEntityRecordsATypedKeyUnlessTold)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("ab"));
    // The "a" is selected, so the entity takes its place and only the "b" remains after it.
    Select(doc, 0, 1);
    InsertCharacterEntity(*doc.Texte, 0xe9);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("&eacute;b"));
    // A single inserted character is recorded like a key press, so the menu offers to undo typing
    // and no separate command.
    EXPECT_EQ(doc.UndoValue, CommandCode::TypedKey);
    EXPECT_TRUE(doc.HInitUndo);
    EXPECT_EQ(editor->undo.caption, QStringLiteral("&Undo Typing"));

    // a dialog's own box: the document's record is left alone
    doc.UndoValue = CommandCode::Paste;
    QLineEdit box;
    InsertCharacterEntity(box, 0xa9, true);
    EXPECT_EQ(box.text(), QStringLiteral("&copy;"));
    EXPECT_EQ(doc.UndoValue, CommandCode::Paste);
}

TEST(TextServicePaths, HasParentDirReference)
{
    // Only two dots followed by a forward slash count, at the start or further in. The backslash
    // form does not, and neither does a name that merely begins with two dots, as in "a/..b.htm".
    EXPECT_TRUE(HasParentDirReference(QStringLiteral("../a.htm")));
    EXPECT_TRUE(HasParentDirReference(QStringLiteral("a/../b.htm")));
    EXPECT_FALSE(HasParentDirReference(QStringLiteral("..\\a.htm")));
    EXPECT_FALSE(HasParentDirReference(QStringLiteral("a/..b.htm")));
    EXPECT_FALSE(HasParentDirReference(QString()));
}

TEST_F(TextServices, LocalPathToSiteUrl)
{
    const struct
    {
        const char *folder;
        const char *server;
        const char *path;
        const char *url;
    } cases[] = {
        {"/srv/site/", "localhost/", "/srv/site/a/b.htm", "http://localhost/a/b.htm"},
        {"/srv/site", "localhost", "/srv/site/a/b.htm", "http://localhost/a/b.htm"},
        {"/srv/site/", "http://test/", "/srv/site/index.htm", "http://test/index.htm"},
        {"/srv/site/", "https://test/", "/srv/site/index.htm", "https://test/index.htm"},
        {"/srv/site/", "localhost/", "/srv/site/a\\b.htm", "http://localhost/a/b.htm"},
        // outside the project: the local file
        {"/srv/site/", "localhost/", "/home/me/x.htm", "/home/me/x.htm"},
        {"/srv/site/", "localhost/", "/srv/Site/x.htm", "/srv/Site/x.htm"},
        {"/srv/site/", "localhost/", "/srv", "/srv"},
    };
    for (const auto &c : cases) {
        App().project.gProjectLocalFolder = QString::fromUtf8(c.folder);
        App().project.gProjectServerTest = QString::fromUtf8(c.server);
        EXPECT_EQ(LocalPathToSiteUrl(QString::fromUtf8(c.path)), QString::fromUtf8(c.url))
            << c.path;
    }
}

TEST_F(TextServices, PickColorIntoTextBox)
{
    QLineEdit box;
    box.setText(QStringLiteral("#123456"));
    QLabel sample;
    CommonDialog dialog;
    // Cancelling leaves the box as it was, so the earlier colour is not overwritten with the
    // dialog's default.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Color);
    PickColorIntoTextBox(box, sample, dialog, editor->rfc);
    EXPECT_EQ(box.text(), QStringLiteral("#123456"));

    dialogs->queueColor(0x0000ff); // red in the low byte
    PickColorIntoTextBox(box, sample, dialog, editor->rfc);
    // The dialog's number has red in the low byte while HTML writes red first, so the bytes must
    // be swapped. Pure red shows this: without the swap the box would read "#0000FF", which is
    // blue.
    EXPECT_EQ(box.text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(sample.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(TextServices, RegisterActiveXComponentNeverLoadsTheFile)
{
    CommonDialog dialog;
    // A cancelled dialog ends the command without a message, but the request is kept by the
    // fixture, so its settings can be examined afterwards.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    RegisterActiveXComponent(dialog);
    EXPECT_TRUE(utility->messages.isEmpty());
    ASSERT_EQ(dialogs->requests.size(), 1);
    const CommonDialog &asked = dialogs->requests[0].dialog;
    EXPECT_EQ(asked.Flags, 2627588);
    EXPECT_EQ(asked.DialogTitle, Texts().Text(u"RegisterActiveXTitle"));
    EXPECT_EQ(asked.FilterIndex, 1);
    // The dialog must open with no file name, so a choice left from earlier use is not offered
    // again.
    EXPECT_TRUE(asked.FileName.isEmpty());

    // The file holds plain text and could not be loaded as a library. The command reports failure
    // for it by naming the path, in an information box.
    const QString library = WriteFile(QStringLiteral("lib/control.ocx"), "not a component");
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, library);
    RegisterActiveXComponent(dialog);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              library + QStringLiteral(".\n") + Texts().Text(u"RegisterActiveXFailure"));
    EXPECT_EQ(utility->messages[0].style, vbInformation);
    // The name is cleared after the attempt too, since the same dialog object is used for later
    // requests.
    EXPECT_TRUE(dialog.FileName.isEmpty());
}

} // namespace
} // namespace tav::test
