#pragma once

#include <QRect>
#include <QtGlobal>

namespace tav {

// The project explorer's window keys of section "PaxProject". Sizes and positions are twips,
// kept in 32 bits so that a wide screen's window is stored too.
struct ExplorerWindowSettings
{
    qint32 state = 0; // 0 normal, 2 maximised
    qint32 left = 0;
    qint32 top = 0;
    qint32 height = 7350;
    qint32 width = 10830;
    qint16 toolbarVisible = 1;
    qint16 statusbarVisible = 1;
    qint16 listViewStyle = 3; // 0 large icons, 1 small icons, 2 list, 3 details
};

// Reads the keys: "WindowState" 2 maximises and leaves the position keys unread, any other
// state is normal; "ToolbarVisible" and "StatusbarVisible" other than 1 are 0; "ListViewStyle"
// outside 0 to 3 is 3. A value that is no number leaves what was there before.
ExplorerWindowSettings ReadExplorerWindowSettings(ExplorerWindowSettings before = {});
// Writes "WindowState" and, only in the normal state, the four position keys, then the three
// view keys, in one write of the settings file.
bool WriteExplorerWindowSettings(const ExplorerWindowSettings &settings);

// The rectangle (pixels) of a window restored at left, top with that size (twips), kept inside
// the work area: a window stored on a screen since removed opens on this one.
QRect ClampedToWorkArea(const QRect &wanted, const QRect &workArea);

} // namespace tav
