#pragma once

#include <QMargins>

class QWidget;

namespace tav {

// The desktop's decoration around a top-level window: the window's own once it has been
// shown, else that of the window the user works in (the best guess before the first show).
QMargins WindowDecoration(const QWidget &window);

} // namespace tav
