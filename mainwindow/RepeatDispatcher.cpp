#include "mainwindow/RepeatDispatcher.h"

#include "documents/DocumentFiles.h"
#include "documents/EditCommands.h"
#include "documents/RepeatableCodes.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/ToolEntryPoints.h"
#include "search/ModInitWeb.h"

#include <array>

namespace tav {

namespace {

using RepeatProc = void (*)(frmTavDocument &document);

class RepeatTable
{
public:
    RepeatTable()
    {
        add(CommandCode::InsertTextFile, [](frmTavDocument &) { InsertTextFile(); });
        add(CommandCode::Paste, [](frmTavDocument &document) { PasteFromClipboard(document); });
        add(CommandCode::Replace, [](frmTavDocument &) { ShowReplaceDialog(); });
    }

    RepeatProc find(CommandCode code) const
    {
        const std::int32_t value = CodeValue(code);
        if (value <= 0 || value > LastCommandCode)
            return nullptr;
        return m_procs[std::size_t(value)];
    }

private:
    void add(CommandCode code, RepeatProc proc)
    {
        const std::int32_t value = CodeValue(code);
        Q_ASSERT(value > 0 && value <= LastCommandCode && !m_procs[std::size_t(value)]);
        m_procs[std::size_t(value)] = proc;
    }

    std::array<RepeatProc, LastCommandCode + 1> m_procs{};
};

const RepeatTable &Table()
{
    static const RepeatTable table;
    return table;
}

} // namespace

bool HasRepeatRow(CommandCode code)
{
    // A row of the table must also be one the full list allows: the two never disagree on a
    // code that has a command.
    return Table().find(code) != nullptr && IsInRepeatList(code);
}

void RepeatLastCommand(frmTavDocument &document)
{
    if (!HasRepeatRow(document.UndoValue))
        return;
    Table().find(document.UndoValue)(document);
}

void InstallRepeatDispatcher()
{
    SetRepeatableCodeTest(&HasRepeatRow);
}

} // namespace tav
