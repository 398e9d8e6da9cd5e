#pragma once

#include <QList>
#include <QString>

namespace tav {

// The program's numbered texts (resources/texts/StringTable.tsv), each number in one language;
// the French and English forms of a text are different numbers. Read once, on first use.
// Empty for a number the table does not hold.
QString ResString(int number);

// Every number the table holds, in ascending order.
QList<int> ResStringNumbers();

} // namespace tav
