/*
 * Checks the JavaScript commands from both ends: the catalogue rows as data, then the procedures
 * those rows name, run against one page of text. A run goes from a row to its published procedure,
 * on to the engine's insertion signal, and ends in the page's text box, where text, caret and
 * focus are compared. The spy and the page keep their contents between commands, so the loops that
 * count insertions empty both first. A command that asks for a value blocks in a modal dialog, so
 * the answer has to be queued before the command runs.
 */
#include "tests/commands/script/JavaScriptFixture.h"

#include "commands/script/ModJavaScript.h"
#include "commands/script/ScriptCommands.h"
#include "mainwindow/EngineIndexMaps.h"
#include "tests/commands/script/CatalogueRows.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PublishedProcedures.h"

#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QSet>

#include <map>

namespace tav::test {
namespace {

constexpr EngineEvent kEvent = EngineEvent::JavaScriptTag;
// The last index of the JavaScript engine's insertion event.
constexpr int kLastIndex = 226;

// The codes the Netscape engine serves in the JavaScript table, and the one without an item.
const QSet<int> kNetscapeCodes = {398, 399, 415, 420, 446, 453, 457, 458,
                                  500, 501, 517, 518, 519, 559};

// The grouped codes and the index each passes.
const std::map<int, std::pair<const char *, int>> kGroupedCodes = {
    {400, {"InsertJavaScriptItemGroup400", 0}}, {416, {"InsertJavaScriptItemGroup400", 1}},
    {424, {"InsertJavaScriptItemGroup400", 2}}, {489, {"InsertJavaScriptItemGroup400", 3}},
    {502, {"InsertJavaScriptItemGroup400", 4}}, {521, {"InsertJavaScriptItemGroup400", 5}},
    {401, {"InsertJavaScriptItemGroup401", 0}}, {417, {"InsertJavaScriptItemGroup401", 1}},
    {425, {"InsertJavaScriptItemGroup401", 2}}, {495, {"InsertJavaScriptItemGroup401", 3}},
    {523, {"InsertJavaScriptItemGroup401", 4}},
};

// Callers assert on the returned pointer before they use it, so that a wrong name in a row fails
// with that name in the message.
const CommandProcedure *Published(const QString &name)
{
    return FindProcedure(JavaScriptProcedures(), name);
}

// Runs a row's command as the Tags tree does: its procedure with its argument.
void RunRow(const EngineItem &row)
{
    const CommandProcedure *procedure = Published(row.procedure);
    // ASSERT leaves only this helper, not the test that called it. A caller that expects an
    // insertion still has to check the spy itself.
    ASSERT_NE(procedure, nullptr) << row.procedure.toStdString();
    // The takes member decides which of the two functions may be called. The row of code 424 has
    // the argument "2", so it ends in index(2).
    if (procedure->takes == CommandProcedure::Takes::Index)
        procedure->index(row.argument.toInt());
    else
        procedure->nothing();
}

// The value a dialog is given, and the markup it makes with that value.
const QString kSampleValue = QStringLiteral("sample");
QString Filled(const EngineItem &row, const QString &value)
{
    // The row is const and belongs to the catalogue, so the replacement is made on a copy. A row
    // without the mark comes back unchanged, which lets one comparison serve rows with and without
    // a value.
    QString markup = row.markup;
    // Nothing is escaped here. That matches the engine for a plain word such as the sample; values
    // with quotes or line breaks have their expected text written out in their own test.
    markup.replace(QChar(FirstValueMark), value);
    return markup;
}

// Answers the value dialog the operation is about to open, if it asks for one.
void AnswerValueDialog(const QString &operation, const QString &value)
{
    if (!JavaScriptValueRequestOf(operation))
        return;
    // The value is captured by copy because the handler runs later, when this function has already
    // returned.
    OnNextModal<frmHtmlAttributes>([value](frmHtmlAttributes &dialog) {
        // The value has to go in before the click: OK is disabled while the field is empty, and
        // click() on a disabled button does nothing.
        dialog.field("value")->setCurrentText(value);
        dialog.cmdOk->click();
    });
}

struct Group
{
    // Key of the enclosing group, or "-" for a group at the top of the tree.
    QString parent;
    int order = 0;
};

QHash<QString, Group> ReadGroups()
{
    QHash<QString, Group> groups;
    QFile file(QStringLiteral(":/commands/groups-javascript.tsv"));
    // ASSERT needs a function that returns void, so this is an EXPECT. If the file does not open,
    // the result is empty and the caller's assertion on the js group stops the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The split leaves an empty last element when the file ends in a line break, so empty
        // lines have to be accepted.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        EXPECT_EQ(fields.size(), 6) << line.toStdString();
        // The wrong width is already reported; going on would read past the end of the list, as
        // fields up to index 5 are used below.
        if (fields.size() != 6)
            continue;
        // The dot is part of the prefix, so that a key which merely begins with the letters js is
        // refused.
        EXPECT_TRUE(fields[0] == u"js" || fields[0].startsWith(u"js.")) << line.toStdString();
        EXPECT_FALSE(fields[4].isEmpty() || fields[5].isEmpty()) << line.toStdString();
        // Has to come before the insert, because QHash replaces the value of an existing key
        // without a word.
        EXPECT_FALSE(groups.contains(fields[0])) << "given twice: " << line.toStdString();
        groups.insert(fields[0], {fields[1], fields[2].toInt()});
    }
    return groups;
}

using JavaScriptCommands = JavaScriptFixture;

TEST_F(JavaScriptCommands, EveryEventIndexHasItsItemAndMapsBackToItsCode)
{
    // Indices 0 to 226 make 227 items. As each index is also looked up below, the equal count
    // leaves no room for an item outside that range.
    EXPECT_EQ(Catalogue().items().size(), kLastIndex + 1);
    for (int index = 0; index <= kLastIndex; ++index) {
        const auto record = RecordOfEngineItem(kEvent, index);
        ASSERT_TRUE(record) << index;
        const EngineItem *item = Catalogue().find(index);
        ASSERT_NE(item, nullptr) << "no item for index " << index;
        EXPECT_EQ(item->code, int(record->code)) << index;
        // The way back: the code must lead to the same index the loop started from, so the two
        // maps cannot drift apart.
        EXPECT_EQ(EngineItemOfCode(kEvent, CommandCode(item->code)), index) << item->code;
    }
    // every JavaScript code but the Netscape engine's and 448 stands in the catalogue, once
    QSet<int> codes;
    for (const EngineItem &item : Catalogue().items()) {
        EXPECT_FALSE(codes.contains(item.code)) << item.code;
        codes.insert(item.code);
    }
    // The range holds 242 codes; without the 14 Netscape ones and 448 there remain 227, the number
    // of items. Comparing two truth values catches a missing code as well as one that should not
    // be there.
    for (int code = 398; code <= 639; ++code)
        EXPECT_EQ(codes.contains(code), !kNetscapeCodes.contains(code) && code != 448) << code;
}

TEST_F(JavaScriptCommands, EveryItemIsNamedInBothLanguagesAndInsertsAMarkupOfItsOwn)
{
    const QHash<QString, Group> groups = ReadGroups();
    ASSERT_TRUE(groups.contains(QStringLiteral("js")));
    EXPECT_EQ(groups[QStringLiteral("js")].parent, u"-");
    EXPECT_EQ(groups[QStringLiteral("js")].order, 20);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        EXPECT_TRUE(it.value().parent == u"-" || groups.contains(it.value().parent))
            << it.key().toStdString();

    ExpectEveryRowNamedOwnAndMappedBack(Catalogue().items(), kEvent);
    QSet<QString> usedGroups;
    for (const EngineItem &item : Catalogue().items()) {
        const std::string what = item.english.toStdString();
        // an item that the Tags tree offers stands in one of our groups
        if (item.procedure.isEmpty()) {
            EXPECT_TRUE(item.group.isEmpty()) << what;
        } else {
            EXPECT_TRUE(groups.contains(item.group)) << what << " in " << item.group.toStdString();
            usedGroups.insert(item.group);
        }
        // a value place only where the engine asks for the value
        EXPECT_EQ(item.markup.contains(QChar(FirstValueMark)),
                  JavaScriptValueRequestOf(item.operation) != nullptr)
            << what;
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        // Only the top group may be without rows of its own. Any other group needs a row that
        // names it directly; holding a used subgroup is not enough.
        if (it.key() != u"js") {
            EXPECT_TRUE(usedGroups.contains(it.key())) << "empty group " << it.key().toStdString();
        }
    }
}

TEST_F(JavaScriptCommands, TheRowsNameTheProceduresTheTagsTreeAndRepeatRun)
{
    QSet<QString> rowProcedures;
    for (const EngineItem &item : Catalogue().items()) {
        const std::string what = std::to_string(item.code);
        if (item.code == 614) {
            // an item without a command: nothing runs it, nothing repeats it
            EXPECT_EQ(item.operation, u"JavaScriptItem614");
            EXPECT_TRUE(item.procedure.isEmpty() && item.repeat.isEmpty()) << what;
            continue;
        }
        EXPECT_EQ(item.repeat, u"=") << what;
        const auto grouped = kGroupedCodes.find(item.code);
        if (grouped != kGroupedCodes.end()) {
            const QString procedure = QLatin1String(grouped->second.first);
            EXPECT_EQ(item.procedure, procedure) << what;
            EXPECT_EQ(item.argument, QString::number(grouped->second.second)) << what;
            // Dropping the six letters of "Insert" turns the procedure name into the operation
            // name. Code 424 gives "JavaScriptItemGroup400", and with its argument
            // "JavaScriptItemGroup400:2".
            EXPECT_EQ(item.operation, procedure.mid(6) + u':' + item.argument) << what;
        } else {
            EXPECT_EQ(item.procedure, QStringLiteral("InsertJavaScriptItem") + QString::number(item.code));
            EXPECT_EQ(item.operation, QStringLiteral("JavaScriptItem") + QString::number(item.code));
            EXPECT_TRUE(item.argument.isEmpty()) << what;
        }
        const CommandProcedure *procedure = Published(item.procedure);
        ASSERT_NE(procedure, nullptr) << item.procedure.toStdString();
        // RunRow chooses the function to call by this member, so it must agree with whether the
        // row carries an argument.
        EXPECT_EQ(procedure->takes, grouped != kGroupedCodes.end()
                                        ? CommandProcedure::Takes::Index
                                        : CommandProcedure::Takes::Nothing)
            << what;
        rowProcedures.insert(item.procedure);
    }
    // 215 procedures of one code each and the two grouped ones, each run by some row
    EXPECT_EQ(JavaScriptProcedures().size(), 217u);
    // The reverse of the lookup above: a published procedure that no row names would otherwise go
    // unnoticed.
    for (const CommandProcedure &procedure : JavaScriptProcedures())
        EXPECT_TRUE(rowProcedures.contains(QLatin1String(procedure.name))) << procedure.name;
}

TEST_F(JavaScriptCommands, EveryCommandInsertsItsItemRecordsItsCodeAndGivesTheFocusBack)
{
    for (const EngineItem &row : Catalogue().items()) {
        if (row.procedure.isEmpty())
            continue;
        SCOPED_TRACE(row.english.toStdString());
        SetPage(QString(), 0, 0);
        spy->clear();
        page->setFocus(); // away from the text box
        // Must stand before RunRow, which does not return while the dialog is open.
        AnswerValueDialog(row.operation, kSampleValue);
        RunRow(row);
        // An ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(spy->size(), 1);
        const int index = spy->first()[0].toInt();
        EXPECT_EQ(index, row.item);
        const auto record = RecordOfEngineItem(kEvent, index);
        ASSERT_TRUE(record);
        EXPECT_EQ(int(record->code), row.code);
        EXPECT_EQ(Text(), Filled(row, kSampleValue));
        // The focus was moved to the page itself before the run, so this can hold only if the
        // command put it back into the text box.
        EXPECT_EQ(page->focusWidget(), page->Texte);
    }
}

TEST_F(JavaScriptCommands, GroupedCodesPassTheirIndexAndSingleCodesNothing)
{
    struct Case
    {
        int code;
        // A plain function pointer; the lambdas below convert to it because they capture nothing.
        void (*run)();
    };
    const Case cases[] = {
        {424, [] { InsertJavaScriptItemGroup400(2); }},
        {521, [] { InsertJavaScriptItemGroup400(5); }},
        {400, [] { InsertJavaScriptItemGroup400(0); }},
        {425, [] { InsertJavaScriptItemGroup401(2); }},
        {523, [] { InsertJavaScriptItemGroup401(4); }},
        {401, [] { InsertJavaScriptItemGroup401(0); }},
        {426, [] { InsertJavaScriptItem426(); }},
        {402, [] { InsertJavaScriptItem402(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        SetPage(QString(), 0, 0);
        spy->clear();
        c.run();
        ASSERT_EQ(spy->size(), 1);
        const auto record = RecordOfEngineItem(kEvent, spy->first()[0].toInt());
        ASSERT_TRUE(record);
        EXPECT_EQ(int(record->code), c.code);
        EXPECT_TRUE(record->repeat);
    }
    // an index beyond the group inserts nothing
    SetPage(QString(), 0, 0);
    spy->clear();
    // The plus sign turns each lambda into a function pointer. Without it the three would have
    // three different types and the braced list could not be looped over. The values lie just
    // outside the valid ranges 0 to 5 and 0 to 4.
    for (auto run : {+[] { InsertJavaScriptItemGroup400(6); },
                     +[] { InsertJavaScriptItemGroup400(-1); },
                     +[] { InsertJavaScriptItemGroup401(5); }}) {
        run();
        EXPECT_TRUE(spy->isEmpty());
        EXPECT_TRUE(Text().isEmpty());
    }
}

TEST_F(JavaScriptCommands, StatementsWrapTheSelectionAndCallsGoAfterIt)
{
    // The two numbers are the start and end of the selection: 1 to 7 covers "x = 1;" and leaves
    // the tab out. The tab then serves as the indentation of the block, so the body gets two tabs
    // and the closing brace one.
    SetPage(QStringLiteral("\tx = 1;"), 1, 7);
    RunRow(Named("if statement"));
    EXPECT_EQ(Text(), QStringLiteral("\tif (condition) {\n\t\tx = 1;\n\t}"));

    // nothing selected: the caret waits in the body
    SetPage(QStringLiteral("ab"), 1, 1);
    RunRow(Named("while loop"));
    EXPECT_EQ(Text(), QStringLiteral("awhile (condition) {\n\t\n}b"));
    // One character for the "a" in front and 21 up to and including the tab put the caret at 22.
    EXPECT_EQ(page->Texte->SelStart(), 1 + int(QStringLiteral("while (condition) {\n\t").size()));

    SetPage(QStringLiteral("var n = "), 8, 8);
    RunRow(Named("indexOf"));
    EXPECT_EQ(Text(), QStringLiteral("var n = text.indexOf(searchValue, fromIndex)"));
    EXPECT_EQ(page->Texte->SelStart(), Text().size());

    SetPage(QStringLiteral("<body>"), 5, 5);
    RunRow(Named("onload"));
    EXPECT_EQ(Text(), QStringLiteral("<body onload=\"\">"));
    // Five characters of "<body" and nine for the space, the name, the equals sign and the opening
    // quote make 14, which is between the quotes.
    EXPECT_EQ(page->Texte->SelStart(), 14);
}

TEST_F(JavaScriptCommands, WithoutAPageOrAnEngineTargetNothingIsInserted)
{
    const EngineItem &row = Named("for loop");
    // Three cases follow, each lacking something else: the active page, the engine's text box, and
    // the editor itself. The page is put back after the first, so that the second fails for the
    // engine alone.
    editor.active = nullptr;
    RunRow(row);
    RunRow(Named("link")); // would ask for a value: no dialog comes
    EXPECT_TRUE(spy->isEmpty());
    editor.active = page.get();

    // the page is there but the engine is not bound to it: the focus still goes back
    editor.engine.setTargetTextBox(nullptr);
    page->setFocus();
    RunRow(row);
    EXPECT_TRUE(spy->isEmpty());
    EXPECT_TRUE(Text().isEmpty());
    EXPECT_EQ(page->focusWidget(), page->Texte);

    SetTheEditor(nullptr);
    RunRow(row);
    EXPECT_TRUE(spy->isEmpty());
}

TEST_F(JavaScriptCommands, ItemsThatNeedAValueAskForItAndCancelInsertsNothing)
{
    const EngineItem &link = Named("link");
    // cancelled: nothing, and the focus is back on the page
    page->setFocus();
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &dialog) {
        // A value is typed before cancelling to show that it is dropped and not merely absent.
        dialog.field("value")->setCurrentText(QStringLiteral("http://www.example.com/"));
        dialog.cmdCancel->click();
    });
    RunRow(link);
    EXPECT_TRUE(spy->isEmpty());
    EXPECT_TRUE(Text().isEmpty());
    EXPECT_EQ(page->focusWidget(), page->Texte);

    // OK stays off until there is a value
    bool okWhileEmpty = true, okWithValue = false;
    OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &dialog) {
        okWhileEmpty = dialog.cmdOk->isEnabled();
        dialog.field("value")->setCurrentText(QStringLiteral("page.htm?a=\"1\"&b=</x>"));
        okWithValue = dialog.cmdOk->isEnabled();
        dialog.cmdOk->click();
    });
    RunRow(link);
    EXPECT_FALSE(okWhileEmpty);
    EXPECT_TRUE(okWithValue);
    // a value that goes into a script string keeps the string and the script block whole
    EXPECT_EQ(Text(), QStringLiteral("text.link(\"page.htm?a=\\\"1\\\"&b=<\\/x>\")"));
    // a line break, pasted into the box, and a comment opener as well
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &dialog) {
        dialog.field("value")->setCurrentText(QStringLiteral("one\ntwo<!--"));
        dialog.cmdOk->click();
    });
    RunRow(link);
    // A raw line break would end the string literal with a syntax error, so it becomes a backslash
    // and an n.
    EXPECT_EQ(Text(), QStringLiteral("text.link(\"one\\ntwo<\\!--\")"));

    // an address in an HTML attribute is escaped as one
    SetPage(QString(), 0, 0);
    AnswerValueDialog(Named("External script file").operation,
                      QStringLiteral("scripts/menu.js?a=1&b=\"2\""));
    RunRow(Named("External script file"));
    // Here the rules of HTML hold: the ampersand and quotes become entities and no backslash is
    // added.
    EXPECT_EQ(Text(), QStringLiteral("<script type=\"text/javascript\" "
                                     "src=\"scripts/menu.js?a=1&amp;b=&quot;2&quot;\"></script>"));
}

TEST_F(JavaScriptCommands, TheValueDialogSpeaksTheEnginesLanguage)
{
    editor.engine.setLanguage(1);
    // The texts are copied out in the handler, since the dialog can be examined only while it is
    // open.
    QString title, cancel;
    OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &dialog) {
        title = dialog.windowTitle();
        cancel = dialog.cmdCancel->text();
        dialog.cmdCancel->click();
    });
    RunRow(Named("External script file"));
    EXPECT_EQ(title, QStringLiteral("Fichier de script externe"));
    EXPECT_EQ(cancel, QStringLiteral("Annuler"));
}

} // namespace
} // namespace tav::test
