#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace tav {

// Shows the wait pointer for the life of the guard. Guards nest: Qt keeps a stack of override
// cursors, and each guard pops exactly the one it pushed, even when the work throws.
class HourglassPointer
{
public:
    HourglassPointer()
        : m_active(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~HourglassPointer()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    HourglassPointer(const HourglassPointer &) = delete;
    HourglassPointer &operator=(const HourglassPointer &) = delete;

private:
    bool m_active;
};

} // namespace tav
