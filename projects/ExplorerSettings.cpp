/*
 * Loads and saves the explorer window's placement and view options, and fits a window rectangle
 * into the screen's work area.
 */
#include "projects/ExplorerSettings.h"

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "projects/ProjectStore.h"

#include <algorithm>
#include <optional>

namespace tav {

// Gives no value for text that is not a whole number, so callers keep what they had: " 2 " gives
// 2, "abc" gives none.
static std::optional<qint32> ReadWhole(const char16_t *key, const char *defaultValue)
{
    bool ok = false;
    const qint32 value = ReadSetting(QString::fromUtf16(key), QString::fromLatin1(defaultValue),
                                     QString::fromUtf16(PaxProjectSection))
                             .trimmed()
                             .toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

ExplorerWindowSettings ReadExplorerWindowSettings(ExplorerWindowSettings s)
{
    if (const auto state = ReadWhole(u"WindowState", "0"))
        s.state = *state == 2 ? 2 : 0;
    // Placement is neither read nor written in state 2, so the stored placement of the other state
    // survives.
    if (s.state != 2) {
        s.left = ReadWhole(u"WindowLeft", "0").value_or(s.left);
        s.top = ReadWhole(u"WindowTop", "0").value_or(s.top);
        s.height = ReadWhole(u"WindowHeight", "7350").value_or(s.height);
        s.width = ReadWhole(u"WindowWidth", "10830").value_or(s.width);
    }
    if (const auto toolbar = ReadWhole(u"ToolbarVisible", "1"))
        s.toolbarVisible = *toolbar == 1 ? 1 : 0;
    if (const auto status = ReadWhole(u"StatusbarVisible", "1"))
        s.statusbarVisible = *status == 1 ? 1 : 0;
    // A number outside 0 to 3 becomes 3, so 7 gives 3; text that is no number leaves the style
    // passed in.
    if (const auto style = ReadWhole(u"ListViewStyle", "3"))
        s.listViewStyle = *style >= 0 && *style <= 3 ? qint16(*style) : 3;
    return s;
}

bool WriteExplorerWindowSettings(const ExplorerWindowSettings &s)
{
    return TheSettingsStore().rewrite([&s](IniFile &file) {
        const QString section = QString::fromUtf16(PaxProjectSection);
        auto write = [&](const char *key, qint32 value) {
            return file.setValue(section, QString::fromLatin1(key), QString::number(value));
        };
        bool ok = write("WindowState", s.state);
        if (s.state == 0) {
            // The call stands before "&& ok" so that each value is still written after an earlier
            // one has failed.
            ok = write("WindowLeft", s.left) && ok;
            ok = write("WindowTop", s.top) && ok;
            ok = write("WindowHeight", s.height) && ok;
            ok = write("WindowWidth", s.width) && ok;
        }
        ok = write("ToolbarVisible", s.toolbarVisible) && ok;
        ok = write("StatusbarVisible", s.statusbarVisible) && ok;
        ok = write("ListViewStyle", s.listViewStyle) && ok;
        return ok;
    });
}

QRect ClampedToWorkArea(const QRect &wanted, const QRect &workArea)
{
    if (workArea.isEmpty())
        return wanted;
    // The minimum of 120 by 80 is applied last, so it wins over a smaller work area.
    QRect r(wanted.topLeft(), wanted.size().boundedTo(workArea.size()).expandedTo({120, 80}));
    // QRect's right() is left() + width() - 1, hence the + 1. In an area from 0 to 1919, a window
    // 800 wide can start at 1120 at most, so a wanted 1500 becomes 1120. The inner max keeps the
    // upper limit from falling below the lower one, which std::clamp requires.
    r.moveLeft(std::clamp(r.left(), workArea.left(),
                          std::max(workArea.left(), workArea.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), workArea.top(),
                         std::max(workArea.top(), workArea.bottom() - r.height() + 1)));
    return r;
}

} // namespace tav
