#pragma once

#include <QObject>

class QWidget;

namespace tav {

// Gives the window the default pointer when it is shown or activated, even when its caller
// still holds the hourglass: the hourglass at the top of the pointer stack becomes the arrow,
// so the caller's guard still restores exactly what it set. Owned by the window it watches.
class DefaultPointerWhileShown final : public QObject
{
    Q_OBJECT
public:
    explicit DefaultPointerWhileShown(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tav
