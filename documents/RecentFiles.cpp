/*
 * Keeps the recent files in the menu items themselves, with no separate list: adding a file reads
 * the entries' paths and names, shifts them and writes them back, and visibility marks which
 * entries are in use. Reopening reads the path from the clicked item and loads it into a freshly
 * prepared document.
 */
#include "documents/RecentFiles.h"

#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/MenuCaptions.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QList>

#include <algorithm>

namespace tav {

static QList<QAction *> RecentItems()
{
    EditorWindow *editor = TheEditor();
    return editor ? editor->ControlArrays().value(QStringLiteral("mnuFichiersRecents"))
                  : QList<QAction *>();
}

void AddRecentFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QList<QAction *> items = RecentItems();
    // Items 0 to 4 are used below without further checks, so all five must exist; without an
    // editor window the list is empty and ends here too.
    if (items.size() < 5 || std::count(items.begin(), items.begin() + 5, nullptr) > 0)
        return;
    const QString file = AbsoluteFilePath(path);
    items[0]->setVisible(true);
    QString tags[5];
    QString names[5];
    for (int j = 1; j <= 4; ++j) {
        tags[j] = MenuEntryPath(*items[j]);
        names[j] = MenuEntryName(*items[j]);
    }
    int n = 0;
    for (int j = 4; j >= 1 && n == 0; --j) {
        if (items[j]->isVisible())
            n = j;
    }
    const QString name = Utility().DisplayName(file);
    int found = 0;
    // Only entries up to the last visible one are searched, so a path left in a hidden item does
    // not count as listed.
    for (int k = 1; k <= n && found == 0; ++k) {
        if (tags[k] == file)
            found = k;
    }
    if (found == 1) {
        SetNamedMenuEntry(*items[1], 1, name, tags[1]);
        return;
    }
    // the entries above the one that moves up (or all of them) go down one place
    const int last = found > 1 ? found : std::min(n + 1, 4);
    // With A, B, C, D listed, reopening C gives last = 3: B goes to place 3, A to 2, C to 1, and D
    // stays. A new file gives last = 4 and D drops out.
    for (int j = last; j >= 2; --j)
        SetNamedMenuEntry(*items[j], j, names[j - 1], tags[j - 1]);
    SetNamedMenuEntry(*items[1], 1, name, file);
    items[1]->setVisible(true);
    if (found == 0 && n < 4)
        items[n + 1]->setVisible(true);
}

void ReopenRecentFile(int index)
{
    if (index <= 0)
        return;
    const QList<QAction *> items = RecentItems();
    QAction *item = items.value(index);
    if (!item)
        return;
    const QString path = MenuEntryPath(*item);
    if (!Utility().FileExists(path)) {
        Utility().ShowMessage(ApplicationTitle(),
                              path + QStringLiteral(".\n") + Texts().Text(u"FileNotFoundText"),
                              vbQuestion);
        return;
    }
    // The open check comes first, so no empty document is prepared for a file that already has a
    // window.
    if (IsDocumentOpen(path) || !PrepareEmptyDocument())
        return;
    frmTavDocument *doc = ActiveDocument();
    if (!doc)
        return;
    if (LoadFileIntoDocument(path, *doc)) {
        FinishOpeningRoad(*doc, AbsoluteFilePath(path));
        return;
    }
    // the empty document prepared for the file goes again
    doc->Sauve = true;
    if (EditorWindow *editor = TheEditor())
        editor->CloseDocumentAtExit(doc);
}

} // namespace tav
