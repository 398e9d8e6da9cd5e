/*
 * Opens the help topic of the tab that is current when F1 is pressed.
 */
#include "database/DialogTabHelp.h"

#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QShortcut>
#include <QTabWidget>

namespace tav {

void InstallTabHelp(QWidget &dialog, QTabWidget &tabs, QList<int> topics)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, &dialog, [&tabs, topics] {
        const int tab = tabs.currentIndex();
        // The current index is -1 without tabs; a tab beyond the topic list does nothing.
        if (tab >= 0 && tab < topics.size())
            Utility().HelpTopic(QStringLiteral("Tavelo.hlp"), topics.at(tab));
    });
}

} // namespace tav
