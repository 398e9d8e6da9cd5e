#pragma once

#include "core/CommandProcedures.h"

#include <QLatin1String>
#include <QString>

namespace tav::test {

// The procedure of that name in a published list; null when it has none.
inline const CommandProcedure *FindProcedure(CommandProcedureList list, const QString &name)
{
    for (const CommandProcedure &p : list)
        if (QLatin1String(p.name) == name)
            return &p;
    return nullptr;
}

} // namespace tav::test
