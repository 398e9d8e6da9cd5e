/*
 * Keeps the rows of the open-documents tree and the captions of the document windows in step with
 * the documents' paths. Column 1 holds the full path and is the key: a row and its document are
 * matched by exact comparison with CompletePath, so a rename must reach both. For a rename,
 * SyncOpenDocumentsList takes the old and new path from the shared DocumentFilesState, passes them
 * to the editor window and clears them; they must be set before each such call.
 */
#include "documents/OpenDocumentsList.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFilesState.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QIcon>
#include <QMimeDatabase>
#include <QTreeWidget>

namespace tav {

void SyncOpenDocumentsList(int Mode, frmTavDocument &Doc)
{
    DocumentFilesState &files = Files();
    EditorWindow *editor = TheEditor();
    // Mode 1 adds the document; any other value means a possible rename, which is passed on only
    // if the two paths differ.
    if (Mode == 1) {
        if (editor)
            editor->vbAddFileItem(Doc.windowTitle(), Doc.CompletePath);
    } else if (files.gNewPath != files.gPreviousPath) {
        // exactly: "Page.htm" and "page.htm" are two files
        if (editor)
            editor->vbChangeFileItem(files.gPreviousPath, files.gNewPath, Doc);
    }
    // Cleared in every case, even without an editor window, so that a later call does not repeat
    // an old rename: two empty paths compare equal.
    files.gPreviousPath.clear();
    files.gNewPath.clear();
}

void ClearModifiedMark(const QString &Path)
{
    if (EditorWindow *editor = TheEditor())
        editor->SetOpenDocumentRowGhosted(Path, false);
}

// ---- Rows -----------------------------------------------------------------------------------

QTreeWidgetItem *FindOpenDocumentRow(const QTreeWidget &list, const QString &path)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list.topLevelItem(i);
        if (row->text(1) == path)
            return row;
    }
    return nullptr;
}

static void ShowRow(QTreeWidget &list, QTreeWidgetItem *row)
{
    list.setCurrentItem(row);
    list.scrollToItem(row);
    // Repaints at once instead of waiting for the event loop, so the row is visible even if the
    // caller goes on working.
    list.viewport()->repaint();
}

void AddOpenDocumentRow(QTreeWidget &list, const QString &sFileName, const QString &sLong,
                        const QIcon &placeholder)
{
    auto *row = new QTreeWidgetItem(&list);
    row->setText(0, sFileName);
    row->setText(1, sLong);
    row->setData(0, OpenDocumentTagRole, sLong);
    row->setIcon(0, placeholder);
    // Marks the icon as a placeholder; ChangeOpenDocumentRow later replaces both the icon and this
    // key, which then holds the file type's name.
    row->setData(0, OpenDocumentIconKeyRole, QStringLiteral("dummy"));
    ShowRow(list, row);
}

QString FileTypeName(const QString &path)
{
    // Static, so that the database object is made once and shared by later calls.
    static const QMimeDatabase database;
    return database.mimeTypeForFile(path).comment();
}

void CaptionDocumentsByPath(const QList<QWidget *> &windows, bool fullPath)
{
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        const frmTavDocument *doc = AsDocument(windows.at(i));
        if (!doc)
            continue;
        // A document whose path starts with "WebPage" keeps its caption when short names are
        // wanted; with full paths it is captioned like the others.
        const bool untitled = doc->CompletePath.startsWith(u"WebPage");
        if (!fullPath && untitled)
            continue;
        QString caption = fullPath ? doc->CompletePath : Utility().DisplayName(doc->CompletePath);
        if (doc->Texte->Locked())
            caption += u' ' + Texts().Text(u"ReadOnlyMark");
        windows.at(i)->setWindowTitle(caption);
    }
}

void ChangeOpenDocumentRow(QTreeWidget &list, const QString &OldName, const QString &NewName,
                           QWidget &iDocOwner, const QIcon &typeIcon)
{
    const UtilityLibrary &utility = Utility();
    QString caption = App().settings.gShowFullPath ? NewName : utility.DisplayName(NewName);
    const frmTavDocument *doc = AsDocument(&iDocOwner);
    if (doc && doc->Texte->Locked())
        caption += u' ' + Texts().Text(u"ReadOnlyMark");
    // The window is captioned before the row is looked up, so it gets its new name even when the
    // list has no row for the old path.
    iDocOwner.setWindowTitle(caption);

    QTreeWidgetItem *row = FindOpenDocumentRow(list, OldName);
    if (!row)
        return;
    row->setText(0, utility.BaseName(NewName));
    row->setText(1, NewName);
    row->setData(0, OpenDocumentTagRole, NewName);
    row->setIcon(0, typeIcon);
    row->setData(0, OpenDocumentIconKeyRole, FileTypeName(NewName));
    ShowRow(list, row);
}

void ActivateDocumentOfRow(QTreeWidget &list, QTreeWidgetItem &row)
{
    if (App().gDocCount <= 0)
        return;
    // If several windows had the same path, the newest would be activated, as the search stops at
    // the first match.
    for (frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        if (doc->CompletePath == row.text(1)) {
            list.setCurrentItem(&row);
            list.scrollToItem(&row);
            ActivateDocument(*doc);
            return;
        }
    }
}

void SelectActiveDocumentRow(QTreeWidget &list)
{
    if (App().gDocCount <= 0)
        return;
    frmTavDocument *active = ActiveDocument();
    if (!active)
        return;
    if (QTreeWidgetItem *row = FindOpenDocumentRow(list, active->CompletePath)) {
        list.setCurrentItem(row);
        list.scrollToItem(row);
    }
    // The text gets the focus even when no row was found for the active document.
    active->Texte->setFocus();
}

void SortOpenDocumentsList(QTreeWidget &list, int column, qint16 &DocSortToggle)
{
    // The flag belongs to the caller and flips on every call: from 0 the first sort is ascending,
    // the next descending. It is not kept per column, so sorting by another column also reverses
    // the direction.
    DocSortToggle = DocSortToggle == 0 ? 1 : 0;
    list.sortItems(column, DocSortToggle == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tav
