/*
 * Drives the window holding the user's own tags through its widgets and checks the list it shows,
 * the messages it gives and the file it leaves behind. A test writes a starting list to the file,
 * opens the window on it, types and clicks, then unloads the window, which saves the list, and
 * reads the file or opens the window again. Messages and beeps collect in the shared utility
 * object, where answers to questions are also queued beforehand. Since the window reads the file
 * on opening and writes it on unloading, the order of these steps matters.
 */
#include "tests/commands/markup/MarkupFixture.h"

#include "commands/markup/frmTavUserTags.h"
#include "core/HistoryLists.h"
#include "documents/UndoRecord.h"
#include "platform/UtilityLibrary.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace tav::test {
namespace {

// Adds a data folder of its own for the list file and sees to it that no window outlives a test.
class UserTags : public MarkupFixture
{
protected:
    void SetUp() override
    {
        MarkupFixture::SetUp();
        // The slash at the end is needed, because ListFile() simply appends the file name.
        App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
        QDir().mkpath(App().settings.gDataFiles);
    }
    void TearDown() override
    {
        // Comes before the base class takes the page down, while the page and the data folder
        // setting are still there for the closing window, which saves its list. The events it
        // leaves pending are then run.
        UnloadUserTagsWindow();
        QApplication::processEvents();
        MarkupFixture::TearDown();
    }
    QString ListFile() const { return App().settings.gDataFiles + QStringLiteral("Updates.Tav"); }
    frmTavUserTags &Open(const QStringList &entries)
    {
        // The file must be written first, as the window takes its entries from it when it opens.
        // The returned reference is good only until the window is unloaded.
        SaveHistoryFile(ListFile(), entries);
        ShowUserTagsWindow();
        return *UserTagsWindow();
    }
    static QStringList Entries(const frmTavUserTags &w)
    {
        QStringList out;
        for (int row = 0; row < w.CUserTags->count(); ++row)
            out << w.CUserTags->item(row)->text();
        return out;
    }
    // Changing the current row from code does not count as a click in Qt, so the click handler is
    // called by hand to update the text field and buttons.
    static void Select(frmTavUserTags &w, int row)
    {
        w.CUserTags->setCurrentRow(row);
        w.CUserTagsClick();
    }
};

// Each row starts from the same three entries, performs one action, and is checked twice: in the
// open window, and after closing and opening it again.
TEST_F(UserTags, TheListRulesOfAddChangeAndRemove)
{
    struct Case
    {
        const char *name;
        std::function<void(frmTavUserTags &, FakeUtilityLibrary &)> act;
        QStringList entries;  // the list afterwards
        QStringList messages; // the warnings and questions shown
    };
    const QStringList start{QStringLiteral("<b>"), QStringLiteral("<hr>"), QStringLiteral("<p>")};
    // Builds the action for one text. The field is emptied and the button goes off after a refused
    // duplicate too, as the <hr> row uses the same checks. A failing ASSERT leaves only this inner
    // function; the row's other checks still run.
    auto add = [](const char *text) {
        return [text](frmTavUserTags &w, FakeUtilityLibrary &) {
            w.CNewTag->setText(QString::fromUtf8(text));
            ASSERT_TRUE(w.cmdAdd->isEnabled());
            w.cmdAdd->click();
            EXPECT_TRUE(w.CNewTag->text().isEmpty());
            EXPECT_FALSE(w.cmdAdd->isEnabled());
        };
    };
    const QString already = QStringLiteral("Item already in list.");
    // Entries are ordered without regard to letter case, then by character code: <B> comes before
    // <b> because B has the lower code, and a leading blank sorts before the < sign.
    const Case cases[] = {
        {"added at its sorted place", add("<em>"), {"<b>", "<em>", "<hr>", "<p>"}, {}},
        {"letter case makes another entry", add("<B>"), {"<B>", "<b>", "<hr>", "<p>"}, {}},
        {"a leading blank makes another entry", add(" <p>"), {" <p>", "<b>", "<hr>", "<p>"}, {}},
        {"a duplicate is refused", add("<hr>"), start, {already}},
        {"a change keeps the entry's place",
         [](frmTavUserTags &w, FakeUtilityLibrary &) {
             // <z> stays in the first row although it sorts last. Only the next opening moves it,
             // giving <hr>, <p>, <z>.
             Select(w, 0);
             EXPECT_EQ(w.CTagText->text(), QStringLiteral("<b>"));
             w.CTagText->setText(QStringLiteral("<z>"));
             w.cmdChange->click();
             EXPECT_TRUE(w.CTagText->text().isEmpty());
             EXPECT_FALSE(w.cmdChange->isEnabled());
         },
         {"<z>", "<hr>", "<p>"},
         {}},
        {"a change to the same text is a duplicate",
         [](frmTavUserTags &w, FakeUtilityLibrary &) {
             // The entry is compared with itself as well, so an unchanged text is refused. Unlike
             // a refused addition, the text and the button stay as they are.
             Select(w, 1);
             w.cmdChange->click();
             EXPECT_EQ(w.CTagText->text(), QStringLiteral("<hr>"));
             EXPECT_TRUE(w.cmdChange->isEnabled());
         },
         start,
         {already}},
        {"remove asks, and No keeps the entry",
         [](frmTavUserTags &w, FakeUtilityLibrary &u) {
             Select(w, 1);
             // The question comes up during the click, so its answer must be waiting beforehand.
             u.queueAnswer(vbNo);
             w.cmdDelete->click();
         },
         start,
         {QStringLiteral("Confirm ?")}},
        {"remove with Yes, then nothing is selected",
         [](frmTavUserTags &w, FakeUtilityLibrary &u) {
             Select(w, 1);
             u.queueAnswer(vbYes);
             w.cmdDelete->click();
             EXPECT_FALSE(w.cmdDelete->isEnabled());
             EXPECT_FALSE(w.cmdInsert->isEnabled());
             EXPECT_FALSE(w.cmdChange->isEnabled());
             EXPECT_TRUE(w.CTagText->text().isEmpty());
         },
         {"<b>", "<p>"},
         {QStringLiteral("Confirm ?")}},
        {"the Delete key in the list removes too",
         [](frmTavUserTags &w, FakeUtilityLibrary &u) {
             Select(w, 2);
             u.queueAnswer(vbYes);
             // Sent straight to the list, so the test does not depend on which widget has the
             // focus.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
             QApplication::sendEvent(w.CUserTags, &key);
         },
         {"<b>", "<hr>"},
         {QStringLiteral("Confirm ?")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        utility->messages.clear();
        frmTavUserTags &w = Open(start);
        c.act(w, *utility);
        EXPECT_EQ(Entries(w), c.entries);
        EXPECT_EQ(MessageTexts(), c.messages);
        for (const auto &message : utility->messages)
            EXPECT_EQ(message.icon(), message.text == already ? vbExclamation : vbQuestion);
        // what the window showed is what the next opening reads, in sorted order
        UnloadUserTagsWindow();
        // Lets the closing finish before the file is read and another window is opened.
        QApplication::processEvents();
        QStringList sorted = c.entries;
        // The second comparison settles entries that differ only in letter case; without it <B>
        // and <b> would count as equal and std::sort could leave them in either order.
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            const int folded = QString::compare(a, b, Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : QString::compare(a, b) < 0;
        });
        // The file keeps the order the window showed, not the sorted one, which is why it is
        // compared with the unsorted entries.
        EXPECT_EQ(LoadHistoryFile(ListFile()), c.entries);
        ShowUserTagsWindow();
        EXPECT_EQ(Entries(*UserTagsWindow()), sorted);
        UnloadUserTagsWindow();
        QApplication::processEvents();
    }
}

TEST_F(UserTags, TheButtonsFollowTheSelectionAndTheNewText)
{
    // Opening selects nothing even when the list has an entry, so all that acts on a selection
    // starts disabled. The Add button depends on the new text alone.
    frmTavUserTags &w = Open({QStringLiteral("<b>")});
    EXPECT_FALSE(w.cmdInsert->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_FALSE(w.cmdChange->isEnabled());
    EXPECT_FALSE(w.CTagText->isEnabled());
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    Select(w, 0);
    EXPECT_TRUE(w.cmdInsert->isEnabled());
    EXPECT_TRUE(w.cmdDelete->isEnabled());
    EXPECT_TRUE(w.cmdChange->isEnabled());
    EXPECT_TRUE(w.CTagText->isEnabled());
    w.CNewTag->setText(QStringLiteral("x"));
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    w.CNewTag->clear();
    EXPECT_FALSE(w.cmdAdd->isEnabled());
}

TEST_F(UserTags, InsertPutsTheEntryAfterTheSelectionAsOneUndoableChange)
{
    // Selects "one", characters 0 to 3. The tag must land behind it without replacing it, and a
    // single undo must take it away again.
    SetPage(QStringLiteral("one two"), 0, 3);
    frmTavUserTags &w = Open({QStringLiteral("<hr>")});
    Select(w, 0);
    w.cmdInsert->click();
    EXPECT_EQ(Text(), QStringLiteral("one<hr> two"));
    EXPECT_EQ(page->UndoValue, CommandCode::UserTag);
    UndoLastChange(*page);
    EXPECT_EQ(Text(), QStringLiteral("one two"));

    // a read-only page only beeps
    page->Texte->setLocked(true);
    w.cmdInsert->click();
    EXPECT_EQ(Text(), QStringLiteral("one two"));
    // The count covers the whole test, so it also shows that the successful insertion did not
    // beep.
    EXPECT_EQ(utility->beeps, 1);
}

TEST_F(UserTags, AFailedSaveIsReportedAndKeepsThePreviousList)
{
    frmTavUserTags &w = Open({QStringLiteral("<b>")});
    // 30000 characters need more than the 16384 bytes allowed below, so this list cannot be
    // written in full. The starting list was saved before the limit applies.
    w.CNewTag->setText(QString(30000, u'x'));
    w.cmdAdd->click();
    // a full disk: the close goes on, the user is told, and the previous list stays whole
    ASSERT_TRUE(WithFileSizeLimit(16 * 1024, [] {
        // The save happens while unloading, so this has to run inside the limit; the file is read
        // back outside it.
        UnloadUserTagsWindow();
        QApplication::processEvents();
    }));
    EXPECT_EQ(UserTagsWindow(), nullptr);
    EXPECT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(LoadHistoryFile(ListFile()), QStringList{QStringLiteral("<b>")});
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// Every way out of the window keeps what the user added: Escape, the frame, the last page.
TEST_F(UserTags, EveryWayOfClosingSavesTheList)
{
    // Each way gets the open window, though the last one ignores it and goes through the same
    // function the other tests use.
    const std::pair<const char *, std::function<void(frmTavUserTags &)>> ways[] = {
        {"Escape",
         [](frmTavUserTags &w) {
             w.CUserTags->setFocus();
             QTest::keyClick(&w, Qt::Key_Escape);
         }},
        {"the frame", [](frmTavUserTags &w) { w.close(); }},
        {"the Close button", [](frmTavUserTags &w) { w.cmdCancel->click(); }},
        {"the last page closing", [](frmTavUserTags &) { UnloadUserTagsWindow(); }},
    };
    for (const auto &[name, close] : ways) {
        SCOPED_TRACE(name);
        frmTavUserTags &w = Open({QStringLiteral("<b>")});
        w.CNewTag->setText(QStringLiteral("<em>"));
        w.cmdAdd->click();
        close(w);
        QApplication::processEvents();
        // Qt does not deliver deferred deletions from processEvents() when no event loop is
        // running, so they are sent explicitly. Otherwise a closed window could linger into the
        // next round.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(UserTagsWindow(), nullptr) << "the window is unloaded";
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(LoadHistoryFile(ListFile()),
                  (QStringList{QStringLiteral("<b>"), QStringLiteral("<em>")}));
    }
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// What goes into the list comes back from the file as it went; what the file cannot hold is
// refused when it is typed.
TEST_F(UserTags, ATagComesBackAsItWentOrIsRefusedAtOnce)
{
    frmTavUserTags &w = Open({QStringLiteral("<b>")});
    // A line break inside an entry and a leading byte order mark are both characters that reading
    // a text file could split at or drop.
    const QString lines = QStringLiteral("<p>\n</p>");
    const QString marked = QStringLiteral("\ufeff<i>");
    for (const QString &tag : {lines, marked}) {
        w.CNewTag->setText(tag);
        w.cmdAdd->click();
    }
    // only spaces, or a carriage return: refused, the text stays to be put right
    for (const QString &tag : {QStringLiteral("   "), QStringLiteral("<p>\r</p>")}) {
        SCOPED_TRACE(tag.toStdString());
        utility->messages.clear();
        w.CNewTag->setText(tag);
        w.cmdAdd->click();
        // A refused text stays in the field, in contrast to a duplicate, which is cleared.
        EXPECT_EQ(w.CNewTag->text(), tag);
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
    }
    // a change left empty is refused and the entry stays
    Select(w, 0);
    w.CTagText->clear();
    utility->messages.clear();
    w.cmdChange->click();
    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral("An empty entry cannot be kept in the list.")});
    // Three entries are the first one plus the two accepted tags, so neither refused text got in
    // and the empty change removed nothing.
    const QStringList shown = Entries(w);
    EXPECT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown.contains(lines));
    EXPECT_TRUE(shown.contains(marked));

    UnloadUserTagsWindow();
    QApplication::processEvents();
    ShowUserTagsWindow();
    QStringList reloaded = Entries(*UserTagsWindow());
    QStringList expected = shown;
    // Both lists are sorted the same way first, as this test is about the content surviving, not
    // about its order.
    reloaded.sort();
    expected.sort();
    EXPECT_EQ(reloaded, expected);
}

} // namespace
} // namespace tav::test
