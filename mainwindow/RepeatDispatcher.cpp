#include "mainwindow/RepeatDispatcher.h"

#include "documents/DocumentFiles.h"
#include "documents/EditCommands.h"
#include "documents/RepeatableCodes.h"
#include "documents/frmTavDocument.h"
#include "commands/markup/MarkupCommands.h"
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
        // the markup commands work on the active document themselves
        for (const MarkupCommand &command : MarkupRepeatCommands()) {
            Q_ASSERT(!m_procs[std::size_t(command.code)] && !m_markup[std::size_t(command.code)]);
            m_markup[std::size_t(command.code)] = command.run;
        }
    }

    bool has(CommandCode code) const
    {
        const std::int32_t value = CodeValue(code);
        return value > 0 && value <= LastCommandCode &&
               (m_procs[std::size_t(value)] || m_markup[std::size_t(value)]);
    }

    void run(CommandCode code, frmTavDocument &document) const
    {
        const std::size_t value = std::size_t(CodeValue(code));
        if (m_procs[value])
            m_procs[value](document);
        else
            m_markup[value]();
    }

private:
    void add(CommandCode code, RepeatProc proc)
    {
        const std::int32_t value = CodeValue(code);
        Q_ASSERT(value > 0 && value <= LastCommandCode && !m_procs[std::size_t(value)]);
        m_procs[std::size_t(value)] = proc;
    }

    std::array<RepeatProc, LastCommandCode + 1> m_procs{};
    std::array<void (*)(), LastCommandCode + 1> m_markup{};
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
    return Table().has(code) && IsInRepeatList(code);
}

void RepeatLastCommand(frmTavDocument &document)
{
    if (!HasRepeatRow(document.UndoValue))
        return;
    Table().run(document.UndoValue, document);
}

void InstallRepeatDispatcher()
{
    SetRepeatableCodeTest(&HasRepeatRow);
}

} // namespace tav
