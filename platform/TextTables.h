#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace tav {

// The data tables in resources/: UTF-8 text, one row a line, fields separated by tabs, lines
// starting with "#" and blank lines skipped. Calls row for every other line (with its fields);
// false when the table cannot be read.
bool ForEachTableRow(const QString &path,
                     const std::function<void(QStringView line, const QList<QStringView> &fields)> &row);

// A field with its escapes undone: "\n" a line break, "\t" a tab, "\" before any other
// character stands for that character.
QString UnescapeTableField(QStringView field);

} // namespace tav
