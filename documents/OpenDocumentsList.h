#pragma once

#include <QString>
#include <QtGlobal>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tav {

class frmTavDocument;

// Keeps the main window's open-documents list in step with a document. Mode 1 adds the new
// window's row; modes 2 (after a load) and 3 (after a write) re-key its row from gPreviousPath
// to gNewPath when the path changed. Both paths are emptied afterwards.
void SyncOpenDocumentsList(int Mode, frmTavDocument &Doc);
// Clears the modified mark of the path's row; nothing when no row holds the path.
void ClearModifiedMark(const QString &Path);

// ---- The rows of ListOpenDoc, for the main window --------------------------------------------
// Column 0 holds the document's name, column 1 its CompletePath (the row's key, compared whole
// and exactly); the tag holds the path too.
constexpr int OpenDocumentTagRole = 0x0100;     // Qt::UserRole
constexpr int OpenDocumentIconKeyRole = 0x0102; // the key of the row's icon (Qt::UserRole + 2)

QTreeWidgetItem *FindOpenDocumentRow(const QTreeWidget &list, const QString &path);
// A row at the end, selected and scrolled into view, with the placeholder icon.
void AddOpenDocumentRow(QTreeWidget &list, const QString &sFileName, const QString &sLong,
                        const QIcon &placeholder);
// The name of the file's type, the key of its icon.
QString FileTypeName(const QString &path);
// Captions every document window after the full-path setting changed: its whole CompletePath,
// or its file name (an untitled document, whose key is "WebPage<n>", keeps its caption then),
// followed by the read-only mark when its page is locked.
void CaptionDocumentsByPath(const QList<QWidget *> &windows, bool fullPath);

// Gives the document its caption again (its name, or the whole path when the settings show
// full paths, and the read-only mark of a locked page), then re-keys the row of OldName to
// NewName: the name without extension, the path, the type's icon; selected and scrolled into
// view. Nothing more when no row holds OldName.
void ChangeOpenDocumentRow(QTreeWidget &list, const QString &OldName, const QString &NewName,
                           QWidget &iDocOwner, const QIcon &typeIcon);
// A click on a row: activates the document of that row (exact path).
void ActivateDocumentOfRow(QTreeWidget &list, QTreeWidgetItem &row);
// A click anywhere in the list: selects the active document's row and gives its page the focus.
void SelectActiveDocumentRow(QTreeWidget &list);
// A header click: the one toggle of both columns flips (1 ascending), and the rows are sorted by
// that column.
void SortOpenDocumentsList(QTreeWidget &list, int column, qint16 &DocSortToggle);

} // namespace tav
