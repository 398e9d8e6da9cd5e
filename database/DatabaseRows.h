#pragma once

#include <QString>

#include <functional>

class QMouseEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

namespace db {
class Database;
}

// The rows of the database dialogs' table and field lists. A table or field is chosen by
// marking its row, drawn dimmed, which is apart from the highlighted row that follows the mouse.
bool IsMarkedRow(const QTreeWidgetItem *row);
void SetMarkedRow(QTreeWidgetItem *row, bool marked);
// The row under the pointer becomes the highlighted row once the pointer rests on it, as the
// desktop's hover selection does; a pointer passing over rows changes nothing.
void InstallHoverSelection(QTreeWidget &list);
// Gives every column of the list the width its header and its values need, and the list the
// width of all its headers: a header is never cut, whatever the language.
void FitListToColumns(QTreeWidget &list);
// Only a left press with no Shift, Ctrl or Alt may mark a row.
bool IsPlainLeftPress(const QMouseEvent &press);

// A click on a table row: the chosen table clicked again is dropped; any other becomes the one
// marked row. The fields are emptied in both cases, then filled with the new table's unless its
// field count reads 0.
void ChooseTableRow(QTreeWidget &tables, QTreeWidgetItem &row,
                    const std::function<void()> &freeFields,
                    const std::function<void(const QString &table)> &fillFields);

// The name a field's type is listed under; a type without a name of its own is text.
QString FieldTypeName(int type);

// The plain tables with their numbers of fields and records. A table that is locked or gone is
// reported by name and left out, and the listing goes on; after another failure the row stays
// with the counts that could be read.
void FillDatabaseTablesList(QTreeWidget &list, db::Database &database);

} // namespace tav
