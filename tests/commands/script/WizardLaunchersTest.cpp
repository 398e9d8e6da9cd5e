/*
 * Drives the page wizards through their launchers in the main window: a handler queued for the
 * next dialog fills it in and presses a button, and the launcher, which waits in that dialog,
 * returns afterwards. The tests then compare the document's text and undo record with what was
 * entered, and pass generated markup through WellFormedProblem. A handler must be queued before
 * its launcher is called. The last test builds the frames dialog directly and needs no main
 * window.
 */
#include "tests/commands/script/WizardFixture.h"
#include "commands/script/ScriptCommands.h"
#include "tests/commands/script/WellFormed.h"

#include "core/AppState.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTableWidget>

namespace tav::test {
namespace {

using WizardLaunchers = WizardFixture;

TEST_F(WizardLaunchers, TheTableWizardBuildsItsTableAtTheCaretAndUndoTakesItAway)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("<body>\n\n</body>"));
    // The first line and its break take 7 characters, so the caret stands on the blank line inside
    // the body.
    Select(doc, 7, 0);
    QPointer<WizardEngine> held;
    OnNextModal<frmWizTable>([&](frmWizTable &d) {
        // The wizard is reachable while its dialog is open, so it is caught here. A QPointer
        // becomes null when its object is deleted, which is how the check after the run sees the
        // release.
        held = editor->TaveloWizard;
        d.Rows->setValue(3);
        d.Columns->setValue(2);
        // Second row, second column. The table widget takes ownership of the new item, so it is
        // not deleted here.
        d.Cells->setItem(1, 1, new QTableWidgetItem(QStringLiteral("a & b")));
        d.cmdOk->click();
    });
    RunTableWizard();
    EXPECT_TRUE(held.isNull()) << "the wizard is released after its run";
    EXPECT_TRUE(editor->TaveloWizard.isNull());

    const QString text = doc.Texte->Text();
    ASSERT_TRUE(text.startsWith(QStringLiteral("<body>\n<table"))) << text.toStdString();
    // Cuts from the caret at 7 to the end of the closing tag and its line break, 8 + 1 = 9
    // characters; taking off 7 turns the end position into a length.
    const QString table = text.mid(7, text.indexOf(QStringLiteral("</table>\n")) + 9 - 7);
    EXPECT_EQ(table.count(QStringLiteral("<tr>")), 3);
    // Three rows of two columns make 6 cells. The count looks for the bare tag, so a cell with
    // attributes would not be counted.
    EXPECT_EQ(table.count(QStringLiteral("<td>")), 6);
    EXPECT_TRUE(table.contains(QStringLiteral("<td>a &amp; b</td>")));
    EXPECT_EQ(WellFormedProblem(table), QString());
    EXPECT_EQ(doc.UndoValue, CommandCode::TableWizard);
    EXPECT_TRUE(doc.HInitUndo);
    EXPECT_TRUE(doc.HInitRedo);

    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<body>\n\n</body>"));
}

TEST_F(WizardLaunchers, ACancelledWizardChangesNothingAndLeavesNoBusyPointer)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>x</p>"));
    // Gives the document an undo record that no wizard would write, so that a cancelled run which
    // touches the record shows up.
    doc.UndoValue = CommandCode::Paste;
    SetUndoRedoFlags(doc, true, true);
    doc.UndoText = QStringLiteral("before");
    // The dialog's class is a template argument and differs from row to row, so each row brings
    // its own function to queue the answer. It has to be called before launch.
    struct Case
    {
        const char *what;
        std::function<void()> expectDialog;
        void (*launch)();
    };
    const Case cases[] = {
        {"list", [] { OnNextModal<frmWizList>([](frmWizList &d) { Cancel(d); }); },
         &RunNumberedListWizard},
        {"table", [] { OnNextModal<frmWizTable>([](frmWizTable &d) { Cancel(d); }); },
         &RunTableWizard},
        {"frames", [] { OnNextModal<frmWizFrames>([](frmWizFrames &d) { Cancel(d); }); },
         &RunFramesWizard},
        {"meta", [] { OnNextModal<frmWizMeta>([](frmWizMeta &d) { Cancel(d); }); }, &RunMetaWizard},
        {"script", [] { OnNextModal<frmWizScript>([](frmWizScript &d) { Cancel(d); }); },
         &RunScriptWizard},
    };
    for (const Case &c : cases) {
        c.expectDialog();
        c.launch();
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p>x</p>")) << c.what;
        EXPECT_EQ(doc.UndoValue, CommandCode::Paste) << c.what;
        EXPECT_EQ(QString(doc.UndoText), QStringLiteral("before")) << c.what;
        EXPECT_TRUE(editor->TaveloWizard.isNull()) << c.what;
        // Null means that no override cursor is left on the application's stack, so each one that
        // was set has been restored.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
    }
    // the page wizards show the busy pointer while they get ready, never after
    const int documents = App().gDocCount;
    OnNextModal<frmWizHomePage>([](frmWizHomePage &d) { Cancel(d); });
    RunHomePageWizard();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    OnNextModal<frmWizMinimalPage>([](frmWizMinimalPage &d) { Cancel(d); });
    NewPageFromWizard();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The first page wizard adds one document. Cancelled, it leaves that document empty, and the
    // second wizard takes it over, so the count rises by 1 and not by 2.
    EXPECT_EQ(App().gDocCount, documents + 1) << "both used the same new empty document";
}

TEST_F(WizardLaunchers, EachListLauncherRunsItsKindAndItsCodeRunsItAgain)
{
    struct Case
    {
        void (*launch)();
        // The beginning of the opening tag, left without its bracket so that attributes may
        // follow.
        const char *tag;
        CommandCode code;
    };
    const Case cases[] = {
        {&RunNumberedListWizard, "<ol", CommandCode::NumberedListWizard},
        {&RunBulletedListWizard, "<ul", CommandCode::BulletedListWizard},
        {&RunMenuListWizard, "<menu", CommandCode::MenuListWizard},
        {&RunDirectoryListWizard, "<dir", CommandCode::DirectoryListWizard},
        {&RunDefinitionListWizard, "<dl", CommandCode::DefinitionListWizard},
    };
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(QStringLiteral("First\nSecond & last"));
        Select(doc, 0, doc.Texte->Length());
        QString offered;
        OnNextModal<frmWizList>([&](frmWizList &d) {
            // Read before anything is changed: the selected lines must already stand in the dialog
            // as the items, with the ampersand still unescaped.
            offered = d.Items->toPlainText();
            d.Definitions->setPlainText(QStringLiteral("one\ntwo"));
            d.cmdOk->click();
        });
        c.launch();
        EXPECT_EQ(offered, QStringLiteral("First\nSecond & last")) << c.tag;
        const QString text = doc.Texte->Text();
        EXPECT_TRUE(text.startsWith(QLatin1String(c.tag))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Second &amp; last"))) << c.tag;
        EXPECT_EQ(WellFormedProblem(text), QString()) << text.toStdString();
        EXPECT_EQ(doc.UndoValue, c.code) << c.tag;
        EXPECT_TRUE(doc.HInitRedo) << c.tag;

        // the code's procedure in the command rows is the same launcher: it opens the wizard again
        bool again = false;
        OnNextModal<frmWizList>([&](frmWizList &d) {
            again = true;
            Cancel(d);
        });
        const CommandProcedureList procedures = WizardProcedures();
        // Looks for the row by the address of its function and not by a name, so the match proves
        // that the row runs this very launcher.
        const auto row =
            std::find_if(procedures.begin(), procedures.end(),
                         [&](const CommandProcedure &p) { return p.nothing == c.launch; });
        // Fatal, because the end of the list must not be dereferenced by the call below.
        ASSERT_NE(row, procedures.end()) << c.tag;
        row->nothing();
        EXPECT_TRUE(again) << c.tag;
    }
}

TEST_F(WizardLaunchers, TheMetaWizardNamesTheAuthorOnlyWhenTheSettingsSaySo)
{
    // Quotes and angle brackets in the name make the escaping visible: written raw, they would
    // break the attribute they go into.
    App().settings.gUserName = QStringLiteral("Ann \"A\" <Lee>");
    App().settings.gUserEMail = QStringLiteral("ann@example.org");
    App().settings.gCharacterSet = QStringLiteral("iso-8859-1");
    for (const bool named : {false, true}) {
        App().settings.gUserDefault = named;
        // A new document for each pass, so that the text checked holds the tags of one run only.
        frmTavDocument &doc = OpenDocument();
        QString author, email, generator;
        OnNextModal<frmWizMeta>([&](frmWizMeta &d) {
            author = d.Author->text();
            email = d.EMail->text();
            generator = d.Generator->text();
            d.cmdOk->click();
        });
        RunMetaWizard();
        EXPECT_EQ(author, named ? App().settings.gUserName : QString());
        EXPECT_EQ(email, named ? App().settings.gUserEMail : QString());
        EXPECT_EQ(generator, QStringLiteral("Uvo.Z Tavelo ") + Texts().VersionText());
        EXPECT_EQ(WizardGeneratorText(), generator);
        const QString text = doc.Texte->Text();
        EXPECT_EQ(WellFormedProblem(text), QString()) << text.toStdString();
        // The escaped name must be there when the setting is on and absent when it is off, so one
        // comparison covers both passes.
        EXPECT_EQ(text.contains(QStringLiteral("content=\"Ann &quot;A&quot; &lt;Lee&gt;\"")),
                  named);
        // The character set does not depend on the user setting and is expected in both passes.
        EXPECT_TRUE(text.contains(QStringLiteral("charset=iso-8859-1")));
        EXPECT_EQ(doc.UndoValue, CommandCode::MetaWizard);
    }
}

TEST_F(WizardLaunchers, TheScriptGoesIntoTheHeadOrAtTheCaret)
{
    frmTavDocument &doc =
        OpenDocument(QStringLiteral("<html>\n<head>\n</head>\n<body>\n</body>\n</html>"));
    Select(doc, 28, 0); // in the body
    OnNextModal<frmWizScript>([](frmWizScript &d) {
        d.Code->setPlainText(QStringLiteral("var a = 1;"));
        d.cmdOk->click();
    });
    RunScriptWizard();
    // The head's first line starts at 14, and the script lands there although the caret is at 28,
    // just behind the body tag.
    EXPECT_TRUE(doc.Texte->Text().startsWith(
        QStringLiteral("<html>\n<head>\n<script type=\"text/javascript\"")))
        << doc.Texte->Text().toStdString();
    EXPECT_EQ(doc.UndoValue, CommandCode::ScriptWizard);
    EXPECT_EQ(doc.UndoStart, 28) << "the selection before is the undo's";

    UndoLastChange(doc);
    // Undo has brought back the first text, so 28 is again the place behind the body tag; the
    // caret is set anew for the second run.
    Select(doc, 28, 0);
    OnNextModal<frmWizScript>([](frmWizScript &d) {
        // With the box cleared, the script goes to the caret. The first run left the box as the
        // dialog set it, and the script went into the head.
        d.InHead->setChecked(false);
        d.cmdOk->click();
    });
    RunScriptWizard();
    EXPECT_EQ(doc.Texte->Text().indexOf(QStringLiteral("<script")), 28);
}

TEST_F(WizardLaunchers, FramesMakeAFrameSetDocumentOfAnEmptyPageAndGoAtTheCaretElsewhere)
{
    frmTavDocument &empty = OpenDocument();
    OnNextModal<frmWizFrames>([](frmWizFrames &d) {
        // Takes the last layout by position, so the test does not depend on its name or on how
        // many there are.
        d.Layout->setCurrentIndex(d.Layout->count() - 1);
        d.cmdOk->click();
    });
    RunFramesWizard();
    const QString page = empty.Texte->Text();
    EXPECT_TRUE(page.startsWith(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\"")))
        << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("</frameset>\n</html>\n")));
    EXPECT_EQ(WellFormedProblem(page), QString()) << page.toStdString();
    EXPECT_EQ(empty.UndoValue, CommandCode::FramesWizard);

    frmTavDocument &doc = OpenDocument(QStringLiteral("<html>\n</html>"));
    // The page is not empty here, so the frameset goes in at 7, the start of the second line,
    // without a doctype or a new html element around it.
    Select(doc, 7, 0);
    OnNextModal<frmWizFrames>([](frmWizFrames &d) { d.cmdOk->click(); });
    RunFramesWizard();
    EXPECT_TRUE(doc.Texte->Text().startsWith(QStringLiteral("<html>\n<frameset ")))
        << doc.Texte->Text().toStdString();
}

TEST(FramesWizardDialog, TheFramesAreNamedForTheLayoutChosen)
{
    frmWizFrames dialog(nullptr, 2, {});
    // Reads the table as it stands, one name=file text for each row, so a layout can be compared
    // in one step.
    const auto names = [&dialog] {
        QStringList out;
        for (int r = 0; r < dialog.Frames->rowCount(); ++r)
            out << dialog.Frames->item(r, 0)->text() + u'=' + dialog.Frames->item(r, 1)->text();
        return out;
    };
    // The fatal check returns from this lambda alone, which has to return nothing for it to
    // compile. If the layout is not found, the choice stays as it was and the comparison after the
    // call is still made.
    const auto choose = [&dialog](const char *english) {
        const int index = dialog.Layout->findText(QString::fromUtf8(english));
        ASSERT_GE(index, 0) << english;
        dialog.Layout->setCurrentIndex(index);
    };
    choose("Two rows: banner and page");
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("banner=banner.htm"), QStringLiteral("main=main.htm")}));
    choose("Contents and page over a footer");
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("contents=contents.htm"), QStringLiteral("main=main.htm"),
                           QStringLiteral("footer=footer.htm")}));
    choose("Contents beside banner and page");
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("contents=contents.htm"),
                           QStringLiteral("banner=banner.htm"), QStringLiteral("main=main.htm")}));
    // what the user typed stays; the rest follows the layout
    dialog.Frames->item(1, 0)->setText(QStringLiteral("top"));
    // A typed name belongs to its row, not to its frame. Row 1 held banner and now holds main: its
    // name stays top, while its file, which was not typed, changes from banner.htm to main.htm.
    choose("Three rows: banner, page and footer");
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("banner=banner.htm"), QStringLiteral("top=main.htm"),
                           QStringLiteral("footer=footer.htm")}));
    // every layout names each of its frames, each name once
    for (int i = 0; i < dialog.Layout->count(); ++i) {
        // A new dialog for each layout, because a typed name would otherwise be carried into the
        // next one.
        frmWizFrames fresh(nullptr, 2, {});
        fresh.Layout->setCurrentIndex(i);
        QStringList seen;
        for (int r = 0; r < fresh.Frames->rowCount(); ++r)
            seen << fresh.Frames->item(r, 0)->text();
        EXPECT_EQ(seen.size(), FramesInShape(fresh.Layout->currentData().toString()));
        // removeDuplicates returns how many entries it took out, so 0 means that the names differ
        // from each other.
        EXPECT_EQ(seen.removeDuplicates(), 0) << fresh.Layout->currentText().toStdString();
        EXPECT_FALSE(seen.join(u' ').contains(QStringLiteral("frame")))
            << seen.join(u' ').toStdString();
    }
}

} // namespace
} // namespace tav::test
