#pragma once

#include "core/CommandProcedures.h"
#include "platform/CommandCodeTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace tav {

class frmTavDocument;

// The program's own procedures that the command table names: an inserted text file, a paste
// into the given document, the Replace dialog and the image map editor.
CommandProcedureList ProgramProcedures();

// Every published list: the program's own, the markup commands, the script families and the
// wizards.
QList<CommandProcedureList> PublishedProcedures();
// The published procedure of that name; null when none is.
const CommandProcedure *FindProcedure(const QString &name);
// Why the procedure cannot take the argument; empty when it can. An INPUT kind alone fits the
// kind and sub-kind procedure (the sub-kind not given); a document procedure takes no
// argument of the row (it is given the document).
QString ArgumentMismatch(const CommandProcedure &procedure, const CommandArgument &argument);

// A row's call bound to its procedure.
struct BoundCommand
{
    const CommandProcedure *procedure = nullptr; // null: nothing runs
    CommandArgument argument;

    explicit operator bool() const { return procedure != nullptr; }
};

// Calls the procedure with the argument; a document procedure gets `document` (nothing runs
// without one).
void RunBoundCommand(const BoundCommand &command, frmTavDocument *document);

// The two dense tables of the dispatchers, bound once from the command table's rows and the
// published procedures. A row whose procedure is not published, or that cannot take the row's
// argument, binds to nothing and is reported.
struct DispatchTables
{
    static constexpr int FirstTagsCode = 11;
    // RunCommandByCode: codes 11 to 1322.
    std::array<BoundCommand, CommandCodeTable::LastCode - FirstTagsCode + 1> tags{};
    // RepeatLastCommand: codes 0 to 1322.
    std::array<BoundCommand, CommandCodeTable::LastCode + 1> repeat{};
    QStringList errors;

    static DispatchTables Bind(const CommandCodeTable &table);
    const BoundCommand *Tags(int code) const;
    const BoundCommand *Repeat(int code) const;
};

// The program's tables, bound on first use.
const DispatchTables &ProgramDispatchTables();

} // namespace tav
