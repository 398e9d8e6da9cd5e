/*
 * Keeps the registry of tool openers by name and the one set of previews, each in a function-local
 * static that exists from its first use, whatever the order of start-up.
 */
#include "core/ProgramTools.h"

#include <QHash>

namespace tav {

static QHash<QString, ToolOpener> &Openers()
{
    static QHash<QString, ToolOpener> openers;
    return openers;
}

void ProvideProgramTool(const QString &name, ToolOpener open)
{
    // An empty opener withdraws the tool, so an entry in the table can be called.
    if (open)
        Openers().insert(name, std::move(open));
    else
        Openers().remove(name);
}

void WithdrawProgramTool(const QString &name)
{
    Openers().remove(name);
}

ToolOpener ProgramToolOpener(const QString &name)
{
    return Openers().value(name);
}

QStringList ProgramToolsPresent()
{
    // A QHash has no fixed order; sorting gives callers a stable list.
    QStringList names = Openers().keys();
    names.sort();
    return names;
}

static ProgramPreviews &Previews()
{
    static ProgramPreviews previews;
    return previews;
}

void ProvideProgramPreviews(ProgramPreviews previews)
{
    Previews() = std::move(previews);
}

const ProgramPreviews &TheProgramPreviews()
{
    return Previews();
}

} // namespace tav
