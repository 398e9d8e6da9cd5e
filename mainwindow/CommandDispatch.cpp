/*
 * Binds the codes of the command table to procedures and runs them. FindProcedure looks a name up
 * among the published lists and ArgumentMismatch checks the row's argument; Bind uses both to fill
 * two arrays reached by code, one for the Tags tree and one for Repeat. At run time Tags() or
 * Repeat() gives the BoundCommand of a code, and RunBoundCommand calls it. Names and arguments are
 * checked while binding, so running a command needs no further lookup.
 */
#include "mainwindow/CommandDispatch.h"

#include "commands/markup/MarkupCommands.h"
#include "commands/script/ScriptCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/EditCommands.h"
#include "mainwindow/ToolEntryPoints.h"
#include "search/ModInitWeb.h"

#include <QHash>

namespace tav {

namespace {

// FindProcedure and the bound commands keep the addresses of these entries, so the array must live
// as long as the program.
constexpr CommandProcedure kProgramProcedures[] = {
    NamedProcedure("InsertTextFile", &InsertTextFile),
    NamedProcedure("PasteFromClipboard", &PasteFromClipboard),
    NamedProcedure("ShowReplaceDialog", &ShowReplaceDialog),
    NamedProcedure("ShowImageMapEditor", &ShowImageMapEditor),
};

// The wording completes the "cannot take" sentence of ArgumentMismatch.
QString ArgumentText(const CommandArgument &argument)
{
    switch (argument.kind) {
    case CommandArgument::Kind::None:
        return QStringLiteral("no argument");
    case CommandArgument::Kind::Index:
        return QStringLiteral("the number %1").arg(argument.number);
    case CommandArgument::Kind::KindAndSubKind:
        // A sub-kind that was not given shows as -1.
        return QStringLiteral("the kind %1,%2").arg(argument.number).arg(argument.subKind.value_or(-1));
    case CommandArgument::Kind::Text:
        return QStringLiteral("a text");
    }
    return {};
}

} // namespace

CommandProcedureList ProgramProcedures()
{
    return kProgramProcedures;
}

QList<CommandProcedureList> PublishedProcedures()
{
    // The order decides between equal names: the list that comes first keeps the name in
    // FindProcedure.
    return {ProgramProcedures(),     MarkupProcedures(),     JavaScriptProcedures(),
            VbScriptProcedures(),    AspProcedures(),        SsiProcedures(),
            ColdFusionProcedures(),  ObjectModelProcedures(), NetscapeProcedures(),
            WizardProcedures()};
}

const CommandProcedure *FindProcedure(const QString &name)
{
    // Built at the first call and kept, so later lookups cost one hash access.
    static const QHash<QString, const CommandProcedure *> byName = [] {
        QHash<QString, const CommandProcedure *> procedures;
        for (CommandProcedureList list : PublishedProcedures()) {
            for (const CommandProcedure &procedure : list) {
                const QString key = QLatin1String(procedure.name);
                if (procedures.contains(key))
                    qWarning("command procedure %s is published twice", procedure.name);
                else
                    procedures.insert(key, &procedure);
            }
        }
        return procedures;
    }();
    return byName.value(name, nullptr);
}

QString ArgumentMismatch(const CommandProcedure &procedure, const CommandArgument &argument)
{
    using Takes = CommandProcedure::Takes;
    using Kind = CommandArgument::Kind;
    // Starts as false, so a value of takes without a case below is refused.
    bool fits = false;
    switch (procedure.takes) {
    case Takes::Nothing:
    case Takes::Document:
        fits = argument.kind == Kind::None;
        break;
    case Takes::Index:
        fits = argument.kind == Kind::Index;
        break;
    case Takes::Text:
        fits = argument.kind == Kind::Text;
        break;
    case Takes::KindAndSubKind:
        fits = argument.kind == Kind::Index || argument.kind == Kind::KindAndSubKind;
        break;
    }
    if (fits)
        return {};
    // The two-text form of arg() fills both places in one pass, so a '%' in the name is not read
    // as a place marker. A result reads like "PasteFromClipboard cannot take the number 3".
    return QStringLiteral("%1 cannot take %2")
        .arg(QLatin1String(procedure.name), ArgumentText(argument));
}

void RunBoundCommand(const BoundCommand &command, frmTavDocument *document)
{
    const CommandProcedure *procedure = command.procedure;
    if (!procedure)
        return;
    const CommandArgument &argument = command.argument;
    // takes also tells which function pointer is valid. The argument is not compared with it
    // again: Bind leaves out the pairs that do not fit, and a BoundCommand made elsewhere has to
    // keep to the same rule.
    switch (procedure->takes) {
    case CommandProcedure::Takes::Nothing:
        procedure->nothing();
        break;
    case CommandProcedure::Takes::Index:
        procedure->index(argument.number);
        break;
    case CommandProcedure::Takes::Text:
        procedure->text(argument.text);
        break;
    case CommandProcedure::Takes::KindAndSubKind:
        procedure->kindAndSubKind(argument.number, argument.subKind);
        break;
    case CommandProcedure::Takes::Document:
        // The procedure takes a reference, so a null document must stop here.
        if (document)
            procedure->document(*document);
        break;
    }
}

DispatchTables DispatchTables::Bind(const CommandCodeTable &table)
{
    DispatchTables tables;
    // Gives an empty command in three cases: the row runs nothing, which is silent, or the name is
    // unknown or the argument does not fit, which both add an error. `which` names the table in
    // that message.
    auto bind = [&](const CommandCodeRow &row, const CommandCall &call, const char *which) {
        if (!call.runs())
            return BoundCommand{};
        const CommandProcedure *procedure = FindProcedure(call.procedure);
        if (!procedure) {
            tables.errors.append(QStringLiteral("code %1 (%2): %3 runs %4, which no library publishes")
                                     .arg(row.code)
                                     .arg(row.source, QLatin1String(which), call.procedure));
            return BoundCommand{};
        }
        const QString mismatch = ArgumentMismatch(*procedure, call.argument);
        if (!mismatch.isEmpty()) {
            tables.errors.append(QStringLiteral("code %1 (%2): %3: %4")
                                     .arg(row.code)
                                     .arg(row.source, QLatin1String(which), mismatch));
            return BoundCommand{};
        }
        return BoundCommand{procedure, call.argument};
    };
    // Each row can fill an entry in both tables. Codes without a row keep the empty command of the
    // initialised arrays.
    for (const CommandCodeRow *row : table.Rows()) {
        // The Tags array starts at code 11: code 11 goes to element 0 and code 1322 to element
        // 1311. A lower code has no element, so a Tags call there can only be reported.
        if (row->code >= FirstTagsCode)
            tables.tags[std::size_t(row->code - FirstTagsCode)] = bind(*row, row->tags, "the Tags tree");
        else if (row->tags.runs())
            tables.errors.append(
                QStringLiteral("code %1 (%2): the Tags tree runs no code below %3")
                    .arg(row->code)
                    .arg(row->source)
                    .arg(FirstTagsCode));
        // The Repeat array is indexed by the code itself; its element 0 stays empty, and a row
        // that wants to fill it is reported.
        if (row->code > 0)
            tables.repeat[std::size_t(row->code)] = bind(*row, row->repeat, "Repeat");
        else if (row->repeat.runs())
            tables.errors.append(QStringLiteral("code 0 has nothing to repeat"));
    }
    for (const QString &error : tables.errors)
        qWarning("command dispatch: %s", qPrintable(error));
    return tables;
}

const BoundCommand *DispatchTables::Tags(int code) const
{
    // one unsigned comparison keeps out the codes below 11 and above 1322
    if (static_cast<unsigned>(code) - unsigned(FirstTagsCode) >= tags.size())
        return nullptr;
    // Code 10 wraps to 4294967295 in the test above and code 1323 gives 1312, the array's size, so
    // neither gets here. A pointer returned means only that the code is in range: the command
    // behind it may still be empty.
    return &tags[std::size_t(code - FirstTagsCode)];
}

const BoundCommand *DispatchTables::Repeat(int code) const
{
    if (code < 0 || std::size_t(code) >= repeat.size())
        return nullptr;
    return &repeat[std::size_t(code)];
}

const DispatchTables &ProgramDispatchTables()
{
    // The tables live until the program ends, so pointers from Tags() and Repeat() on them stay
    // valid between calls.
    static const DispatchTables tables = DispatchTables::Bind(CommandCodeTable::Program());
    return tables;
}

} // namespace tav
