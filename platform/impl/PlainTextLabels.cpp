#include "platform/impl/PlainTextLabels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace tav {

namespace {

class PlainTextLabelFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // a label is polished before it is first shown, whoever made it
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

} // namespace

void ShowLabelsAsPlainText()
{
    static QObject *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new PlainTextLabelFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace tav
