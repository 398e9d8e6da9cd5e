#pragma once

#include <QList>

class QTabWidget;
class QWidget;

namespace tav {

// F1 anywhere in the dialog opens the help topic of the tab shown: topics[i] for tab i.
void InstallTabHelp(QWidget &dialog, QTabWidget &tabs, QList<int> topics);

} // namespace tav
