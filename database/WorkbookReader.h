#pragma once

#include "database/MemoryRecordset.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tav::db {

// The spreadsheet library can crash, or take all memory, on a damaged workbook. So the
// workbook is read by a process of our own (the program started again with a hidden switch),
// under bounds on its memory and processor time, and hands its cells back on its standard
// output; a crash, a bound hit or an answer that is not well formed makes the workbook
// damaged, and the editor goes on.

// One worksheet: its fields (named by its first row, typed by its second) and its other rows.
struct WorkbookSheet
{
    QString Name;
    QList<Field> Fields;
    Records Rows;
};

struct WorkbookContents
{
    bool Damaged = true;
    QList<WorkbookSheet> Sheets;
};

// The largest sheet the file format holds: a sheet declaring more is damaged.
inline constexpr unsigned int kWorkbookMaxRows = 65536;
inline constexpr unsigned int kWorkbookMaxColumns = 256;

// The hidden switch: "<program> --tavelo-read-workbook <path>", exactly these two arguments.
// It is answered before the program's own command line is looked at.
inline constexpr char kReadWorkbookSwitch[] = "--tavelo-read-workbook";

// The workbook at path, read in the reader process. Damaged when the reader crashed, hit a
// bound, took too long or answered something malformed; also when no reader could start.
WorkbookContents ReadWorkbook(const QString &path);

// The reader's answer taken apart; a malformed answer is a damaged workbook.
WorkbookContents ParseWorkbookAnswer(const QByteArray &answer);

// The reader process itself: sets its bounds, reads the workbook and writes the answer to
// standard output. Its exit code: 0 when the whole answer was written.
int RunWorkbookReader(const char *path);
// For main(): -1 when the arguments are not the hidden switch and its path, else the reader's
// exit code.
int RunWorkbookReaderSwitch(int argc, char **argv);

} // namespace tav::db
