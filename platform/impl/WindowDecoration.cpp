/*
 * Computes frame margins by subtracting a window's inner rectangle from its outer one. A window
 * not yet created, or without a visible difference, borrows the active window's margins if another
 * window is active.
 */
#include "platform/impl/WindowDecoration.h"

#include <QApplication>
#include <QWidget>

namespace tav {

QMargins WindowDecoration(const QWidget &window)
{
    const QWidget *measured = &window;
    if (!window.testAttribute(Qt::WA_WState_Created) ||
        window.frameGeometry() == window.geometry()) {
        if (const QWidget *active = QApplication::activeWindow(); active && active != &window)
            measured = active;
    }
    const QRect outer = measured->frameGeometry();
    const QRect inner = measured->geometry();
    // With outer.left() at 100 and inner.left() at 108 the left margin is 8; right and bottom
    // subtract the other way round to stay positive.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace tav
