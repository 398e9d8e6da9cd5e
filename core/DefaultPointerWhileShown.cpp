/*
 * Filters a window's events and turns a busy override pointer into the arrow when the window is
 * shown or activated.
 */
#include "core/DefaultPointerWhileShown.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tav {

DefaultPointerWhileShown::DefaultPointerWhileShown(QWidget &window) : QObject(&window)
{
    window.installEventFilter(this);
}

bool DefaultPointerWhileShown::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // overrideCursor() is null while the stack is empty, and changeOverrideCursor replaces the top
    // entry without pushing another.
    if ((type == QEvent::Show || type == QEvent::WindowActivate) &&
        QGuiApplication::overrideCursor() &&
        QGuiApplication::overrideCursor()->shape() != Qt::ArrowCursor)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    return QObject::eventFilter(watched, event);
}

} // namespace tav
