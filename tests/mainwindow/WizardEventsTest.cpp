/*
 * Checks what the editor window records in the current document when a WizardEngine signals that
 * it has made something: the undo state, whether Repeat is offered and whether the focus returns
 * to the text. A test hands an engine to HoldWizard, emits the signal itself and reads the
 * document afterwards, so no wizard dialog is run. The window listens only to the engine it holds,
 * which the last test shows by replacing and releasing engines. ListWizardCode and LiesInFolder
 * are tested alone, without a window.
 */
#include "tests/mainwindow/WizardFixture.h"

#include "documents/UndoRecord.h"
#include "platform/WizardEngine.h"

#include <QLineEdit>
#include <QStatusBar>

namespace tav::test {
namespace {

// The wizard's events on a shown window, Repeat offered after the codes the Repeat list names.
using WizardEvents = WizardFixture;

TEST(WizardEventCodes, EachListTypeRecordsItsListCommand)
{
    // List type first, command code second. Types 1 to 5 have a code, for instance 3 gives 18; the
    // values just outside that range give 0.
    const std::pair<int, int> cases[] = {{1, 21}, {2, 11}, {3, 18}, {4, 14},
                                         {5, 13}, {0, 0},  {6, 0},  {-1, 0}};
    for (const auto &[type, code] : cases)
        EXPECT_EQ(CodeValue(ListWizardCode(type)), code) << type;
}

TEST(WizardEventCodes, APathLiesInTheProjectFolderOnlyBelowIt)
{
    // The folder itself is not inside, /site2 only shares the first letters, and a path that
    // climbs out through .. must be resolved before it is compared.
    const struct
    {
        const char *path;
        bool inside;
    } cases[] = {
        {"/site/index.htm", true},
        {"/site/a/b/page.htm", true},
        {"/site", false},
        {"/site/", false},
        {"/site2/index.htm", false},
        {"/site/../other/index.htm", false},
        {"/other/index.htm", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LiesInFolder(QString::fromUtf8(c.path), QStringLiteral("/site/")), c.inside)
            << c.path;
    // The folder may come with or without its closing slash. An empty folder holds nothing,
    // although each path could be said to begin with it.
    EXPECT_TRUE(LiesInFolder(QStringLiteral("/site/index.htm"), QStringLiteral("/site")));
    EXPECT_FALSE(LiesInFolder(QStringLiteral("/site/index.htm"), QString()));
}

TEST_F(WizardEvents, EachEventRecordsItsUndoRepeatAndFocusAsItsWizardDoes)
{
    // `code` is expected in UndoValue, `undo` and `repeat` in the two HInit flags, and `focus`
    // tells whether the document's text takes the focus.
    struct Case
    {
        const char *what;
        std::function<void(WizardEngine &, const QString &, int, int)> raise;
        int code;
        bool undo;
        bool repeat;
        bool focus;
    };
    // Builds the raising function for one list type. The type is captured by value because the
    // inner lambda outlives this call.
    auto list = [](int type) {
        return [type](WizardEngine &w, const QString &t, int s, int l) {
            emit w.ListCreated(type, t, s, l);
        };
    };
    const Case cases[] = {
        {"numbered", list(1), 21, true, true, true},
        {"bulleted", list(2), 11, true, true, true},
        {"menu", list(3), 18, true, true, true},
        {"directory", list(4), 14, true, true, true},
        {"definitions", list(5), 13, true, true, true},
        // Repeat is offered only where it runs something
        {"list 0", list(0), 0, true, false, true},
        {"list 6", list(6), 0, true, false, true},
        {"table",
         [](WizardEngine &w, const QString &t, int s, int l) { emit w.TableCreated(t, s, l); }, 22,
         true, true, true},
        {"frames",
         [](WizardEngine &w, const QString &t, int s, int l) { emit w.FramesCreated(t, s, l); }, 15,
         true, true, false},
        {"meta",
         [](WizardEngine &w, const QString &t, int s, int l) { emit w.MetaCreated(t, s, l); }, 19,
         true, true, true},
        {"script",
         [](WizardEngine &w, const QString &t, int s, int l) { emit w.ScriptInserted(t, s, l); },
         1322, true, true, false},
        {"minimal page",
         [](WizardEngine &w, const QString &t, int s, int l) { emit w.MinimalDocument(t, s, l); },
         0, false, false, true},
        {"home page",
         [](WizardEngine &w, const QString &t, int s, int l) {
             emit w.HomePageCreated(t, s, l, QString());
         },
         0, false, false, false},
    };
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(QStringLiteral("<p>new</p>"));
        // Start values that differ from what the events carry ("<p>old</p>", 3, 2), so a handler
        // that stored nothing would be noticed.
        doc.UndoValue = CommandCode::Paste;
        doc.UndoText = QStringLiteral("kept");
        doc.UndoStart = 1;
        doc.SelLong = 1;
        // the focus stands elsewhere in the window when the wizard's event comes
        QLineEdit elsewhere(editor->statusBar());
        // A child of the status bar that lives for one case only; its destructor takes it out of
        // the window again.
        elsewhere.show();
        elsewhere.setFocus();
        ASSERT_EQ(editor->focusWidget(), &elsewhere);
        WizardEngine wizard;
        editor->HoldWizard(&wizard);
        EXPECT_EQ(editor->TaveloWizard.data(), &wizard);
        c.raise(wizard, QStringLiteral("<p>old</p>"), 3, 2);
        // Released before the engine on the stack is destroyed at the end of the case.
        editor->HoldWizard(nullptr);
        EXPECT_TRUE(editor->TaveloWizard.isNull());
        EXPECT_EQ(editor->focusWidget() == doc.Texte, c.focus) << c.what;

        EXPECT_EQ(CodeValue(doc.UndoValue), c.code) << c.what;
        EXPECT_EQ(doc.HInitUndo, c.undo) << c.what;
        EXPECT_EQ(doc.HInitRedo, c.repeat) << c.what;
        if (c.undo) {
            EXPECT_EQ(QString(doc.UndoText), QStringLiteral("<p>old</p>")) << c.what;
            EXPECT_EQ(doc.UndoStart, 3) << c.what;
            EXPECT_EQ(doc.SelLong, 2) << c.what;
            // The snapshot is the whole text and not just the 2 characters of the selection:
            // undoing turns "<p>new</p>" into "<p>old</p>".
            UndoLastChange(doc);
            EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p>old</p>")) << c.what;
        } else {
            EXPECT_EQ(QString(doc.UndoText), QStringLiteral("kept")) << "no snapshot: " << c.what;
        }
    }
}

TEST_F(WizardEvents, AReleasedWizardNoLongerReachesTheWindow)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("x"));
    WizardEngine first;
    editor->HoldWizard(&first);
    WizardEngine second;
    editor->HoldWizard(&second);
    // Both engines are still alive when they emit, so the silence comes from HoldWizard having let
    // go of them. A table event that got through would leave code 22.
    emit first.TableCreated(QStringLiteral("old"), 0, 0);
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    editor->HoldWizard(nullptr);
    emit second.TableCreated(QStringLiteral("old"), 0, 0);
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
}

} // namespace
} // namespace tav::test
