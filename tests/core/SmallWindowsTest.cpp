/*
 * Drives the application's small windows as real Qt widgets and checks both what they show and
 * what they leave in the shared application state. The splash, the support form and the editor are
 * reached through global accessors, so the fixture clears them between tests. A modal dialog
 * blocks its caller, so a test first registers a callback with OnNextModal, then opens the dialog,
 * and the callback fills it in and closes it. The printed layout of a support request is tested
 * without the fixture, because it only fills a text document.
 */
#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "core/ShortcutsHelp.h"
#include "core/frmComAProposDe.h"
#include "core/frmComPresentation.h"
#include "core/frmComSingleText.h"
#include "core/frmComSupTech.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

namespace tav::test {
namespace {

class SmallWindowsTest : public PlatformFixture
{
protected:
    // The default state is put in place after the base fixture is up, so a test starts with no
    // tool flags, user address or language left by the one before it; the row counts and captions
    // below depend on that.
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
    }
    void TearDown() override
    {
        // Windows go before the state they write to is reset, and the base fixture goes last, in
        // the reverse order of SetUp.
        UnloadPresentation();
        // The print tests leave the support form open, and ShowSupTech would hand that same form,
        // with its old text, to the next test.
        if (TheSupTech())
            delete TheSupTech();
        // Qt handles deferred deletes when control returns to an event loop, and none runs here,
        // so they are delivered by hand. A null receiver means the events of every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The splash test's factory captures that test's local variables by reference. They are
        // gone by now, so a later splash must not be able to call it.
        SetEditorFactory({});
        // The editor was owned by a local of the test body, which has already been destroyed, so
        // the global pointer must not keep its address.
        SetTheEditor(nullptr);
        App() = AppState{};
        PlatformFixture::TearDown();
    }
    // Destroys objects whose deletion has only been scheduled, so that a QPointer or a global
    // accessor checked next shows the final state.
    static void FlushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// ---- The splash window ---------------------------------------------------------------------

class FakeEditor final : public QMainWindow, public EditorWindow
{
public:
    // The fake is its own main window, so one object serves both as the editor interface and as
    // the frame.
    QMainWindow &Frame() override { return *this; }
    void Load() override
    {
        // Counted rather than flagged, so that a second load in the same run would show.
        ++loads;
        // The sample has to be taken before the splash is unloaded on the next line; afterwards
        // there would be no splash to ask and the answer would be false whatever had happened.
        splashVisibleAtLoad = ThePresentation() && ThePresentation()->isVisible();
        UnloadPresentation();
    }
    // From here on the fake answers as an editor without documents: no active form, an empty
    // window list, and no objection to closing at exit.
    QWidget *ActiveForm() const override { return nullptr; }
    QList<QWidget *> DocumentWindows() const override { return {}; }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }

    int loads = 0;
    // Starts as true so that a Load that never ran fails the hidden-splash check instead of
    // passing it.
    bool splashVisibleAtLoad = true;
};

// Checks the splash before the event loop runs, then lets the timer fire and follows the chain:
// splash hidden, factory called, editor registered and loaded, splash destroyed.
TEST_F(SmallWindowsTest, SplashLoadsTheMainWindowAfterItsDelay)
{
    // The factory hands out a plain pointer, so ownership stays here and the editor lives until
    // the end of the test.
    std::unique_ptr<FakeEditor> editor;
    int made = 0;
    SetEditorFactory([&]() -> EditorWindow * {
        ++made;
        editor = std::make_unique<FakeEditor>();
        return editor.get();
    });

    // A QPointer turns null when its widget is destroyed, which is how the test later sees that
    // the splash is really gone and not merely hidden.
    QPointer<frmComPresentation> splash = ShowPresentation(1);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->objectName(), QStringLiteral("frmComPr\u00e9sentation"));
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->TitreApp->text(), QStringLiteral("Tavelo HTML Editor Version 3.3.0"));
    EXPECT_EQ(App().settings.gFontName, QStringLiteral("MS Sans Serif"))
        << "with nothing stored the splash sets the default font name";
    EXPECT_EQ(Utility().UiFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ShowPresentation(1), splash.data()) << "one splash window per run";
    EXPECT_EQ(made, 0) << "nothing loads before the event loop runs the timer";

    // qWaitFor keeps processing events, which lets the timer fire, and tests the condition between
    // rounds until it holds or the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return made > 0; }));
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->loads, 1);
    EXPECT_FALSE(editor->splashVisibleAtLoad) << "the splash hides before the main window loads";
    EXPECT_EQ(TheEditor(), editor.get());
    // Unloading may leave the widget waiting for its deferred delete, so the queue is flushed
    // before the pointer is checked.
    FlushDeletes();
    EXPECT_FALSE(splash) << "the main window's load unloads the splash";
    EXPECT_EQ(ThePresentation(), nullptr);
}

// No editor factory is set here, so when the delay ends there is nothing to load. The splash must
// still hide, and the reason goes to the error output.
TEST_F(SmallWindowsTest, SplashWithoutMainWindowEndsQuietly)
{
    QPointer<frmComPresentation> splash = ShowPresentation(1);
    ASSERT_TRUE(splash);
    // Capturing starts before the event loop runs, because the message is written when the timer
    // fires.
    testing::internal::CaptureStderr();
    const bool hidden = QTest::qWaitFor([&] { return !splash->isVisible(); });
    // The outcome of the wait is kept in a variable and checked only after the capture has ended,
    // so a failure report is not swallowed by the capture.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(hidden);
    EXPECT_NE(err.find("no main window"), std::string::npos) << err;
    EXPECT_EQ(TheEditor(), nullptr);
}

// ---- The one-line prompt -------------------------------------------------------------------

TEST_F(SmallWindowsTest, PromptAnswersThroughHitOkAndCText)
{
    frmComSingleText prompt;
    EXPECT_EQ(prompt.CmdOk->text(), Texts().Text(u"OkButtonCaption"));
    EXPECT_EQ(prompt.cmdCancel->text(), Texts().Text(u"CancelButtonCaption"));
    // HitOk is what a caller reads to tell OK from the other ways out, so it has to be false
    // before anything is pressed.
    EXPECT_FALSE(prompt.HitOk);
    EXPECT_FALSE(prompt.CanUnload);
    EXPECT_TRUE(prompt.CText->text().isEmpty());
    prompt.setWindowTitle(QStringLiteral("Query string"));

    // Starts as a shape the test does not expect, so a callback that never ran fails the check
    // below.
    Qt::CursorShape pointer = Qt::WaitCursor;
    OnNextModal<frmComSingleText>([&pointer](frmComSingleText &d) {
        // overrideCursor gives the top of Qt's cursor stack. The caller's hourglass lies
        // underneath, so an arrow here means the prompt pushed its own pointer over it.
        pointer = QGuiApplication::overrideCursor()->shape();
        QTest::keyClicks(d.CText, QStringLiteral("a=1"));
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
    });
    {
        // The guard lives only in this inner block. It covers the whole run of the prompt, and the
        // check for an empty cursor stack comes after it has ended.
        HourglassPointer callersHourglass;
        prompt.exec();
    }
    EXPECT_EQ(pointer, Qt::ArrowCursor) << "the prompt shows the default pointer";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the caller's guard still restores";
    EXPECT_TRUE(prompt.HitOk);
    // The prompt object outlives exec, so the caller reads the answer from its fields after the
    // window has been hidden.
    EXPECT_EQ(prompt.CText->text(), QStringLiteral("a=1"));
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Query string"));
}

// Leaves the prompt in three ways other than OK. After each one HitOk must be false while the
// object and its text remain readable.
TEST_F(SmallWindowsTest, PromptCancelAndFrameCloseLeaveHitOkFalse)
{
    struct Case
    {
        const char *what;
        std::function<void(frmComSingleText &)> leave;
    };
    // The three ways take different paths through Qt: a button click, a close event, and the
    // Escape key that QDialog turns into a rejection.
    const Case cases[] = {
        {"Cancel", [](frmComSingleText &d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }},
        {"close box", [](frmComSingleText &d) { d.close(); }},
        {"Escape", [](frmComSingleText &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Case &c : cases) {
        auto prompt = std::make_unique<frmComSingleText>();
        // Watches for the prompt being destroyed behind the back of the unique_ptr that owns it.
        QPointer<frmComSingleText> alive(prompt.get());
        // With this attribute set, closing would make Qt delete a dialog that the unique_ptr
        // deletes as well.
        prompt->setAttribute(Qt::WA_DeleteOnClose, false);
        // Capturing the case by reference is sound because exec runs the callback within the same
        // turn of the loop.
        OnNextModal<frmComSingleText>([&c](frmComSingleText &d) {
            // Text is typed first to show that leaving does not erase it; a caller has to go by
            // HitOk, not by whether the text is empty.
            QTest::keyClicks(d.CText, QStringLiteral("typed"));
            c.leave(d);
        });
        prompt->exec();
        EXPECT_FALSE(prompt->HitOk) << c.what;
        EXPECT_FALSE(prompt->isVisible()) << c.what;
        EXPECT_TRUE(alive) << c.what << ": only hidden, the caller still reads it";
        EXPECT_EQ(prompt->CText->text(), QStringLiteral("typed")) << c.what;
    }
}

// CanUnload makes the prompt accept a close request, so close() returns true. It says nothing
// about the answer, and HitOk stays false.
TEST_F(SmallWindowsTest, PromptClosesOnceCanUnloadIsSet)
{
    frmComSingleText prompt;
    prompt.show();
    prompt.CanUnload = true;
    EXPECT_TRUE(prompt.close());
    EXPECT_FALSE(prompt.HitOk);
}

// ---- The About box -------------------------------------------------------------------------

TEST_F(SmallWindowsTest, AboutListsTheAlwaysThereToolsThenTheFoundOnes)
{
    QList<AboutToolRow> rows = AboutToolRows();
    // The default settings have none of the tool flags set, so these 13 rows are the fixed part.
    // The size check is fatal because the rows are read by position afterwards.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.first().text, QStringLiteral("Uvo.Z Pax.Html Editor"));
    EXPECT_EQ(rows.first().iconKey, QStringLiteral("HtmlEdit"));
    EXPECT_EQ(rows.last().text, QStringLiteral("Uvo.Z Pax.Project Explorer"));
    // Nothing here writes an ini file with installed versions, so the rows share one version; the
    // next test overrides a single row.
    for (const AboutToolRow &row : rows)
        EXPECT_EQ(row.version, QStringLiteral("Version 3.3.0.0798")) << row.text.toStdString();

    GeneralSettings &s = App().settings;
    // Seven flags add seven rows behind the fixed ones: 13 + 7 = 20, at positions 13 to 19.
    s.gHasWebBrowser = s.gHasLinksValidator = s.gHasFilesConverter = s.gHasActiveChannel = true;
    s.gHasSpider = s.gHasSiteManager = s.gHasFtpClient = true;
    rows = AboutToolRows();
    ASSERT_EQ(rows.size(), 20);
    // The found tools have an order of their own: the converter comes first and Html Explorer
    // last, whatever the order in which the flags were set.
    EXPECT_EQ(rows[13].text, QStringLiteral("Uvo.Z Pax.Files Converter"));
    EXPECT_EQ(rows[19].text, QStringLiteral("Uvo.Z Pax.Html Explorer"));
    EXPECT_EQ(rows[19].iconKey, QStringLiteral("PaxHtmlViewer"));

    // s refers to the live settings, so this assignment resets them in place and the reference
    // stays usable.
    s = GeneralSettings{};
    s.gHasSiteManager = true; // alone: the FTP client's own flag decides its row
    s.gHasWebBrowser = true;
    rows = AboutToolRows();
    // Two flags give 13 + 2 = 15 rows, and Html Explorer is still the last one.
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[13].text, QStringLiteral("Uvo.Z Pax.FTP Manager"));
    EXPECT_EQ(rows[14].text, QStringLiteral("Uvo.Z Pax.Html Explorer"));
}

TEST_F(SmallWindowsTest, AboutShowsTheInstalledVersions)
{
    // The key is the row's text without its leading "Uvo.Z ". Row 7 takes 3.4.1.0002 from it,
    // while row 6 keeps the common version.
    WriteFile(QStringLiteral("system/Tavelo.ini"),
              "[Version]\r\nTavelo=3.3.0\r\nPax.Data-IDC=3.4.1.0002\r\n");
    QList<AboutToolRow> rows = AboutToolRows();
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[7].text, QStringLiteral("Uvo.Z Pax.Data-IDC"));
    EXPECT_EQ(rows[7].version, QStringLiteral("Version 3.4.1.0002"));
    EXPECT_EQ(rows[6].version, QStringLiteral("Version 3.3.0.0798"));

    // One found tool makes 13 + 1 = 14 rows, so its row is the one at position 13 whose icon is
    // checked in the box.
    App().settings.gHasSpider = true;
    // The callback copies what it sees into these locals, as the box may no longer exist once
    // ShowAboutBox returns. The -1 makes a box that was never shown fail the count.
    int shown = -1;
    QString title;
    QString frame;
    OnNextModal<frmComAProposDe>([&](frmComAProposDe &box) {
        shown = box.ToolsList->topLevelItemCount();
        title = box.Label2->text();
        frame = box.Frame2->title();
        EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(box.ToolsList->topLevelItem(7)->text(1), QStringLiteral("Version 3.4.1.0002"));
        EXPECT_FALSE(box.ToolsList->topLevelItem(13)->icon(0).isNull());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr)
            << "the box shows the default pointer";
        QTest::mouseClick(box.BoutonOk, Qt::LeftButton);
    });
    // Blocks until the callback has clicked OK, so the values below are filled in by the time they
    // are compared.
    ShowAboutBox(nullptr);
    EXPECT_EQ(shown, 14);
    EXPECT_EQ(title, ProductTitle());
    EXPECT_EQ(frame, Texts().Text(u"ToolFamilyCaption"));
}

// ---- The technical-support form ------------------------------------------------------------

TEST(SupportRequestLayout, PrintedTextAndFormats)
{
    QTextDocument doc;
    const SupportRequest request{QStringLiteral("01/02/2026 10:00"), QStringLiteral("1 rue\nParis"),
                                 QStringLiteral("me@example.org"), QStringLiteral("It fails")};
    // The last argument picks the language of the heading: 2 gives the English one and 1, further
    // down, the French one. The labels such as "Date / Heure:" are the same for both.
    BuildSupportRequest(doc, request, 2);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Technical Support\n\n\n"
                                                "Date / Heure: 01/02/2026 10:00\n\n"
                                                "Adresse: 1 rue\nParis\n\n"
                                                "Adresse Email: me@example.org\n\n\n\n\n"
                                                "Probl\u00e8me (s):\n\nIt fails"));

    const QTextBlock title = doc.firstBlock();
    // The alignment value can also carry vertical flags, so it is masked to its horizontal part
    // before comparing.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // A fragment is a run of text with a single character format, so the first one tells how the
    // heading is printed.
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontPointSize(), 14);
    EXPECT_TRUE(titleFormat.font().bold());
    EXPECT_TRUE(titleFormat.fontItalic());

    // The heading is block 0 and the two empty lines after it are blocks 1 and 2, which makes the
    // date line block 3.
    const QTextBlock date = doc.findBlockByNumber(3);
    EXPECT_EQ(date.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    auto fragment = date.begin();
    const QTextCharFormat label = fragment.fragment().charFormat();
    // Label and value have different formats and so form two fragments. The space after the colon
    // belongs to the value, which keeps the underline from running past the label.
    EXPECT_EQ(fragment.fragment().text(), QStringLiteral("Date / Heure:"));
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.fontUnderline());
    EXPECT_FALSE(label.fontItalic());
    EXPECT_EQ(label.fontPointSize(), 11);
    ++fragment;
    const QTextCharFormat value = fragment.fragment().charFormat();
    EXPECT_EQ(fragment.fragment().text(), QStringLiteral(" 01/02/2026 10:00"));
    EXPECT_FALSE(value.font().bold());
    EXPECT_FALSE(value.fontUnderline());
    EXPECT_EQ(value.fontPointSize(), 11);

    // The same document is filled a second time; text that begins with the French heading shows
    // that the earlier content was replaced and not added to.
    BuildSupportRequest(doc, request, 1);
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("Demande de Support Technique\n\n\n"
                                                            "Date / Heure: ")));
}

// Opens the form once per language. Language 3 gives the same captions as 2, so French appears for
// 1 only among the values tried.
TEST_F(SmallWindowsTest, SupportFormLoadsCaptionsAndStoredValues)
{
    struct Case
    {
        int langue;
        const char *title, *frame1, *label5, *print;
    };
    const Case cases[] = {
        {1, "Uvo.Z Development : Support Technique", "Informations g\u00e9n\u00e9rales",
         "&Adresse: ", "&Imprimer"},
        {2, "Uvo.Z Development : Technical Support", "General Informations",
         "A&ddress: ", "&Print"},
        {3, "Uvo.Z Development : Technical Support", "General Informations",
         "A&ddress: ", "&Print"},
    };
    for (const Case &c : cases) {
        // Language and stored user data are set before the form is opened, because the form picks
        // them up as it loads.
        App().gLangue = c.langue;
        App().settings.gUserAddress = QStringLiteral("1 rue de la Paix");
        App().settings.gUserEMail = QStringLiteral("me@example.org");
        frmComSupTech *form = ShowSupTech();
        EXPECT_TRUE(App().windows.gSupTechOpen);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(form->Frame1->title(), QString::fromUtf8(c.frame1));
        EXPECT_EQ(form->Label5->text(), QString::fromUtf8(c.label5));
        EXPECT_EQ(form->cmdPrint->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(form->CAddress->toPlainText(), QStringLiteral("1 rue de la Paix"));
        EXPECT_EQ(form->CEmail->text(), QStringLiteral("me@example.org"));
        EXPECT_FALSE(form->CDateHour->text().isEmpty());
        EXPECT_FALSE(form->cmdPrint->isEnabled()) << "no problem written yet";
        QTest::mouseClick(form->cmdClose, Qt::LeftButton);
        // The form has to be really gone before the next turn; otherwise ShowSupTech would bring
        // back the old one with the captions of the previous language.
        FlushDeletes();
        EXPECT_EQ(TheSupTech(), nullptr);
        EXPECT_FALSE(App().windows.gSupTechOpen);
    }
}

TEST_F(SmallWindowsTest, SupportFormPrintNeedsAddressAndProblem)
{
    frmComSupTech *form = ShowSupTech();
    struct Step
    {
        const char *address, *problem;
        bool enabled;
    };
    // The steps run in order on one form, so Print is switched on and then off again from both
    // sides: once by emptying the address and once by emptying the problem.
    for (const Step s :
         {Step{"", "", false}, Step{"here", "", false}, Step{"here", "broken", true},
          Step{"", "broken", false}, Step{"here", "broken", true}, Step{"here", "", false}}) {
        form->CAddress->setPlainText(QString::fromUtf8(s.address));
        form->CProblem->setPlainText(QString::fromUtf8(s.problem));
        EXPECT_EQ(form->cmdPrint->isEnabled(), s.enabled) << s.address << "/" << s.problem;
    }
    // Text written into the form shows that the second call neither made a new form nor reloaded
    // this one.
    form->CProblem->setPlainText(QStringLiteral("kept"));
    EXPECT_EQ(ShowSupTech(), form) << "opening again brings the same form forward";
    EXPECT_EQ(form->CProblem->toPlainText(), QStringLiteral("kept"));
}

TEST_F(SmallWindowsTest, SupportFormPrintsToThePrinterAndStoresTheAddress)
{
    frmComSupTech *form = ShowSupTech();
    form->CAddress->setPlainText(QStringLiteral("2 place du March\u00e9"));
    form->CProblem->setPlainText(QStringLiteral("The page does not save."));

    // The cancelled run comes first, because after a real print an existing output file would no
    // longer prove anything.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Printer);
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(App().settings.gUserAddress, QStringLiteral("2 place du March\u00e9"))
        << "the address is stored even when nothing is printed";
    EXPECT_FALSE(QFileInfo::exists(dialogs->PrintOutput()));

    // A different address from the first run makes the second store distinguishable from the
    // first.
    form->CAddress->setPlainText(QStringLiteral("3 rue Neuve"));
    // Returning true stands for the user accepting the printer dialog, so this run goes on to
    // write the file.
    dialogs->queue(FakeCommonDialogs::Kind::Printer, [](CommonDialog &) { return true; });
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(App().settings.gUserAddress, QStringLiteral("3 rue Neuve"));
    const QFileInfo pdf(dialogs->PrintOutput());
    ASSERT_TRUE(pdf.exists());
    // Only a lower bound, since the exact size of a PDF varies with the fonts and the Qt build.
    EXPECT_GT(pdf.size(), 500);
    EXPECT_TRUE(form->CPrinter->toPlainText().startsWith(QStringLiteral("Technical Support")));
    EXPECT_TRUE(form->CPrinter->toPlainText().endsWith(QStringLiteral("The page does not save.")));
}

// ---- Help ----------------------------------------------------------------------------------

TEST_F(SmallWindowsTest, ShortcutsHelpOpensTopic149)
{
    // The fixture's utility object records help requests, and comparing the whole list also proves
    // that exactly one was made.
    ShowShortcutsHelp();
    EXPECT_EQ(utility->helpCalls, QStringList{QStringLiteral("topic 149")});
}

} // namespace
} // namespace tav::test
