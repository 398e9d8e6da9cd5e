/*
 * Opens topic 149 of Tavelo.hlp through the object that Utility() returns.
 */
#include "core/ShortcutsHelp.h"

#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

namespace tav {

static constexpr int kShortcutsTopic = 149;

void ShowShortcutsHelp()
{
    Utility().HelpTopic(QStringLiteral("Tavelo.hlp"), kShortcutsTopic);
}

} // namespace tav
