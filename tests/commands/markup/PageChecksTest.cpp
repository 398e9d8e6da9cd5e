/*
 * Runs the markup insert commands against one page and compares the messages, the inserted item,
 * the page text and the target platform with what is expected. Two of the tests are tables of rows
 * run through one loop, which sets the page and the application state, arms a handler for the
 * coming dialog, calls the command and then reads the results. The page, App(), the recorded
 * messages and the signal spy outlive a row, so each loop first puts back what its checks depend
 * on. A handler has to be armed before the command is called, because the dialog opens inside that
 * call.
 */
#include "tests/commands/markup/MarkupFixture.h"

#include "commands/markup/ModHtmlTags.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/frmHtmlMeta.h"
#include "tests/support/HtmlDialogDriver.h"
#include "tests/support/ModalDriver.h"

#include <QComboBox>
#include <QPushButton>

namespace tav::test {
namespace {

// Messages and insertion are checked apart, because a message doesn't always mean refusal: with a
// frame set and no NOFRAMES, the BODY command gives the advice and still inserts, while FRAME on a
// page without a frame set gives a warning and inserts nothing.
TEST_F(MarkupFixture, ElementsAPageHoldsOnceAndFramesOutsideAFrameSetAreRefused)
{
    struct Case
    {
        const char *what;
        void (*command)();
        QString page;
        // Holds the names of text entries, not the texts themselves; the loop looks them up before
        // comparing.
        QStringList messages;  // entries, in order; the advice is information, the rest warnings
        const char *operation; // "" refused
    };
    const QString frameset = QStringLiteral("<frameset cols=\"*,*\"></frameset>");
    // The rows pin down that the page is searched as plain text, ignoring letter case: HTML inside
    // a comment counts as present, and <header> counts as HEAD. NOFRAMES is matched more narrowly,
    // so <noframes id=a> is missed and a second one goes in. Two checks can both speak: for a
    // frame set followed by <body>, the BODY command first gives the advice, then the warning that
    // refuses it, in that order.
    const Case cases[] = {
        {"DOCTYPE",
         &InsertTagDocType,
         QStringLiteral("<!DOCTYPE html>"),
         {"DocTypeExistsText"},
         ""},
        {"DOCTYPE in capitals",
         &InsertTagDocType,
         QStringLiteral("<!doctype HTML>"),
         {"DocTypeExistsText"},
         ""},
        {"first DOCTYPE", &InsertTagDocType, QStringLiteral("<html>"), {}, "TagDocType"},
        {"HTML inside a comment",
         &InsertTagHtml,
         QStringLiteral("<!-- <HTML> -->"),
         {"HtmlExistsText"},
         ""},
        {"first HTML", &InsertTagHtml, QStringLiteral("<head>"), {}, "TagHtml"},
        {"a longer name that begins like HEAD",
         &InsertTagHead,
         QStringLiteral("<header>"),
         {"HeadExistsText"},
         ""},
        {"first HEAD", &InsertTagHead, QStringLiteral("<html>"), {}, "TagHead"},
        {"TITLE", &InsertTagTitle, QStringLiteral("<Title>x</Title>"), {"TitleExistsText"}, ""},
        {"first TITLE", &InsertTagTitle, QString(), {}, "TagTitle"},
        {"BODY", &InsertTagBody, QStringLiteral("<body bgcolor=red>"), {"BodyExistsText"}, ""},
        {"first BODY", &InsertTagBody, QStringLiteral("<head></head>"), {}, "TagBody"},
        {"BODY in a frame set without NOFRAMES",
         &InsertTagBody,
         frameset,
         {"NoFramesAdviceText"},
         "TagBody"},
        {"a second BODY in a frame set without NOFRAMES",
         &InsertTagBody,
         frameset + QStringLiteral("<body>"),
         {"NoFramesAdviceText", "BodyExistsText"},
         ""},
        {"NOFRAMES",
         &InsertTagNoFrames,
         frameset + QStringLiteral("<NOFRAMES>"),
         {"NoFramesExistsText"},
         ""},
        {"NOFRAMES with an attribute is not found",
         &InsertTagNoFrames,
         frameset + QStringLiteral("<noframes id=a>"),
         {},
         "TagNoFrames"},
        {"NOFRAMES without a frame set",
         &InsertTagNoFrames,
         QString(),
         {"FrameSetMissingText"},
         ""},
        {"first NOFRAMES", &InsertTagNoFrames, frameset, {}, "TagNoFrames"},
        {"FRAME without a frame set",
         &InsertTagFrame,
         QStringLiteral("<body>"),
         {"FrameSetMissingText"},
         ""},
        {"IFRAME on an ordinary page",
         &InsertTagFloatingFrame,
         QStringLiteral("<body>"),
         {"FrameSetMissingText"},
         ""},
        {"FRAME in a frame set without a body", &InsertTagFrame, frameset, {}, "TagFrame"},
        {"FRAME in a frame set with a body and no NOFRAMES",
         &InsertTagFrame,
         frameset + QStringLiteral("<body>"),
         {"NoFramesAdviceText"},
         "TagFrame"},
        {"IFRAME with NOFRAMES",
         &InsertTagFloatingFrame,
         frameset + QStringLiteral("<body><noframes>"),
         {},
         "TagFloatingFrame"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both records grow over the whole test. Without clearing them, LastOperation() would
        // return an earlier row's item for a command that was refused.
        utility->messages.clear();
        spy->clear();
        SetPage(c.page, 0, 0);
        // Starts from 0 so that the 1 expected at the end of the row must have been set by this
        // command and not left by the one before.
        App().find.gFindDirection = 0;
        QApplication::setActiveWindow(page.get()); // a dialog before may have taken it
        // Moves the focus away from the text box, so that the focus check below shows the command
        // brought it back.
        page->StatusDocBar->setFocus();
        AcceptNextHtmlDialog(QLatin1String(c.operation));
        c.command();
        QStringList expected;
        for (const QString &entry : c.messages)
            expected << Texts().Text(entry);
        EXPECT_EQ(MessageTexts(), expected);
        // EXPECT_EQ does not stop the test when the counts differ, so the loop is bounded by both
        // lists and cannot index past the shorter one.
        for (int i = 0; i < utility->messages.size() && i < c.messages.size(); ++i) {
            EXPECT_EQ(utility->messages[i].style, c.messages[i] == u"NoFramesAdviceText" ? 64 : 48);
        }
        // For a refused row LastOperation() gives a null string, which Qt treats as equal to the
        // empty operation in the table.
        EXPECT_EQ(LastOperation(), QLatin1String(c.operation));
        // Only a refused command must leave the page exactly as it was; for an accepted one the
        // operation name is the check.
        if (!*c.operation) {
            EXPECT_EQ(Text(), c.page);
        }
        // the page's text box has the focus, or gets it as its window comes back after a dialog
        EXPECT_EQ(page->focusWidget(), page->Texte);
        // Holds for refused commands as well as for accepted ones.
        EXPECT_EQ(App().find.gFindDirection, 1);
    }
    // The table gets its expected texts by looking up the same entries, so a text that is empty
    // could go unnoticed there. This loop asks for each entry under both 1 and 2 and requires some
    // text.
    for (const char *entry :
         {"DocTypeExistsText", "HtmlExistsText", "HeadExistsText", "TitleExistsText",
          "BodyExistsText", "NoFramesExistsText", "FrameSetMissingText", "NoFramesAdviceText"}) {
        EXPECT_FALSE(Texts().TextIn(QString::fromLatin1(entry), 1).isEmpty()) << entry;
        EXPECT_FALSE(Texts().TextIn(QString::fromLatin1(entry), 2).isEmpty()) << entry;
    }
}

// Shows which source wins for each command. LINK takes a selection as its address even when the
// site default is on, A HREF and MAILTO wrap the selection and leave the default out, and BASE
// puts its tag behind the selection.
TEST_F(MarkupFixture, DefaultsComeFromTheSiteTheUserAndTheProjectUnlessTextIsSelected)
{
    struct Case
    {
        const char *what;
        void (*command)();
        // Switches only: the loop fills in the address, names and colours for every row, so a
        // default that appears although its switch is off makes the row fail.
        bool site, user, project;
        bool select; // "sel" selected in "[sel]", else the caret in "[]"
        QString after;
    };
    const Case cases[] = {
        {"BASE with the site", &InsertTagBase, true, false, false, false,
         QStringLiteral("[<base href=\"http://www.x.org/\">]")},
        {"BASE ignores the selection", &InsertTagBase, false, false, false, true,
         QStringLiteral("[sel<base>]")},
        {"ISINDEX with the site", &InsertTagIsIndex, true, false, false, false,
         QStringLiteral("[<isindex action=\"http://www.x.org/\">]")},
        {"LINK from the selection", &InsertTagLink, true, false, false, true,
         QStringLiteral("[<link href=\"sel\">]")},
        {"LINK with the site", &InsertTagLink, true, false, false, false,
         QStringLiteral("[<link href=\"http://www.x.org/\">]")},
        {"A HREF around the selection", &InsertTagHyperlink, true, false, false, true,
         QStringLiteral("[<a>sel</a>]")},
        {"A HREF to the site", &InsertTagHyperlink, true, false, false, false,
         QStringLiteral("[<a href=\"http://www.x.org/\">X &amp; Co</a>]")},
        {"A HREF without defaults", &InsertTagHyperlink, false, true, false, false,
         QStringLiteral("[<a></a>]")},
        {"MAILTO around the selection", &InsertTagMailTo, false, true, false, true,
         QStringLiteral("[<a href=\"mailto:\">sel</a>]")},
        {"MAILTO to the user", &InsertTagMailTo, false, true, false, false,
         QStringLiteral("[<a href=\"mailto:me@x.org\">Me</a>]")},
        {"FORM to the user's mailbox", &InsertTagForm, false, true, false, false,
         QStringLiteral("[<form action=\"mailto:me@x.org\" method=\"post\" "
                        "enctype=\"text/plain\">\n\n</form>]")},
        {"FORM without defaults", &InsertTagForm, true, false, false, false,
         QStringLiteral("[<form method=\"get\">\n\n</form>]")},
        {"META only with the site", &InsertTagMeta, false, true, false, false,
         QStringLiteral("[<meta>]")},
        {"BODY without a project", &InsertTagBody, true, true, false, false,
         QStringLiteral("[<body>\n\n</body>]")},
        {"BODY of a project", &InsertTagBody, false, false, true, false,
         QStringLiteral("[<body bgcolor=\"#FFFFFF\" text=\"#000000\" "
                        "background=\"img/bg.gif\" bgproperties=\"fixed\">\n\n</body>]")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole state, so nothing a former row or its command changed carries over.
        // It has to come before the settings below, which it would otherwise wipe.
        App() = AppState{};
        GeneralSettings &settings = App().settings;
        settings.gHTTPDefault = c.site;
        settings.gHTTPUrl = QStringLiteral("www.x.org");
        settings.gHTTPName = QStringLiteral("X & Co");
        settings.gUserDefault = c.user;
        settings.gUserName = QStringLiteral("Me");
        settings.gUserEMail = QStringLiteral("me@x.org");
        CurrentProject &project = App().project;
        project.gProjectOpen = c.project;
        project.gProjectBackColor = QStringLiteral("#FFFFFF");
        project.gProjectTextColor = QStringLiteral("#000000");
        // The image and the page share the folder /site/, so the BODY row expects the relative
        // path img/bg.gif rather than the full one.
        project.gProjectBackgroundImage = QStringLiteral("/site/img/bg.gif");
        project.gProjectBackgroundWatermark = 1;
        page->CompletePath = QStringLiteral("/site/index.htm");
        // The last two arguments are start and end: 1 to 4 covers sel in "[sel]", and 1 to 1 is a
        // caret between the brackets.
        SetPage(c.select ? QStringLiteral("[sel]") : QStringLiteral("[]"), 1, c.select ? 4 : 1);
        // META is answered through the HTML dialog handler and the other commands in the table
        // through the attributes one. A command added to the table needs its place in one of these
        // two conditions.
        if (c.command == &InsertTagMeta)
            AcceptNextHtmlDialog(QStringLiteral("TagMeta"));
        if (c.command == &InsertTagHyperlink || c.command == &InsertTagMailTo ||
            c.command == &InsertTagForm || c.command == &InsertTagBody ||
            c.command == &InsertTagBase || c.command == &InsertTagIsIndex ||
            c.command == &InsertTagLink)
            AcceptNextAttributesDialog(); // their dialogs start with the defaults
        c.command();
        EXPECT_EQ(Text(), c.after);
    }

    // The META row above ran with the site default off and gave a bare tag; with it on, the dialog
    // has to open already filled in.
    App().settings.gHTTPDefault = true;
    SetPage(QString(), 0, 0);
    // Looks at the offered name before pressing OK, since the final text alone would not tell
    // whether the dialog had shown it.
    OnNextModal<frmHtmlMeta>([](frmHtmlMeta &d) {
        EXPECT_EQ(d.MetaName->currentText(), u"Generator"); // the defaults are offered
        d.cmdOk->click();
    });
    InsertTagMeta();
    EXPECT_EQ(Text(), QStringLiteral("<meta name=\"Generator\" content=\"Uvo.Z Tavelo ") +
                          Texts().VersionText() + QStringLiteral("\">"));
}

// The save format and the server platform get different numbers, so the result tells which one was
// used: 2 without a project, then 3 once one is open, although the save format is still 2.
TEST_F(MarkupFixture, TheStyleSheetTakesTheProjectsLineEndsInAProject)
{
    App().settings.gSaveFormat = 2;
    SetPage(QString(), 0, 0);
    AcceptNextHtmlDialog(QStringLiteral("EditStyleSheet"));
    InsertTagStyleSheet();
    EXPECT_EQ(editor.engine.TargetPlatform(), 2);
    App().project.gProjectOpen = true;
    App().project.gProjectServerPlatform = 3;
    AcceptNextHtmlDialog(QStringLiteral("EditStyleSheet"));
    InsertTagStyleSheet();
    EXPECT_EQ(editor.engine.TargetPlatform(), 3);
    EXPECT_EQ(LastOperation(), u"EditStyleSheet");
}

} // namespace
} // namespace tav::test
