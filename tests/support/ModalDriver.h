#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace tav::test {

// Acts on the next modal window of type Dialog from inside its exec(): the drive function
// runs once the dialog is the active modal widget. A dialog that never comes fails the test
// (after maxWaitMs) instead of hanging it; a drive that leaves the dialog open gets it
// rejected, so a test can never block.
template <typename Dialog>
void OnNextModal(std::function<void(Dialog &)> drive, int maxWaitMs = 5000)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [drive, timer, poll, maxWaitMs] {
        QWidget *modal = QApplication::activeModalWidget();
        Dialog *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            if (timer->elapsed() > maxWaitMs) {
                ADD_FAILURE() << "no modal dialog of the expected type appeared";
                if (auto *other = qobject_cast<QDialog *>(modal))
                    other->reject();
                *poll = nullptr;   // break the cycle
                return;
            }
            QTimer::singleShot(10, qApp, *poll);
            return;
        }
        QPointer<Dialog> guard(dialog);
        drive(*dialog);
        if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
            ADD_FAILURE() << "the dialog was left open by the test; rejecting it";
            guard->reject();
        }
        *poll = nullptr;
    };
    QTimer::singleShot(0, qApp, *poll);
}

// While it lives, a dialog that opens unasked for is a failure, and is closed at once.
class RefuseUnexpectedDialogs
{
public:
    RefuseUnexpectedDialogs()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
                dialog->reject();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace tav::test
