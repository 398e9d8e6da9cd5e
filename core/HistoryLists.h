#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace tav {

// The recent entries of a dialog's combo box, kept in a small text file of the data-files
// folder ("Find.Tav", "HyperLink.Tav"...), one entry per line.
//
// Reading: valid UTF-8 is read as UTF-8, anything else as Windows-1252; a line ends at CR or at
// CR LF, and a lone LF stays inside its entry; a line that is empty or only spaces is skipped,
// any other line is one entry, blanks and a leading U+FEFF kept. Writing: UTF-8, each entry
// ended by CR LF, the first entry first; the previous file is kept as "<name less its last four
// characters>.bak" ("Find.bak"). So an entry that is empty, only spaces or holds a CR cannot
// come back as it went: the lists refuse such an entry when it is typed.
//
// A list grows by one typed text at a time, so no real list comes near these bounds; they keep
// a damaged or foreign file from filling the memory and the combo box. Reading stops at the
// first one reached (a line cut by the byte bound is dropped), and the next save of the list
// writes only what was read.
inline constexpr qint64 HistoryListMaxBytes = 4 * 1024 * 1024;
inline constexpr int HistoryListMaxEntries = 10000;

// The entries of a list file's content, at most HistoryListMaxEntries.
QStringList ParseHistoryList(const QByteArray &bytes);
// The content written for the entries.
QByteArray HistoryListBytes(const QStringList &entries);
// Why the entry cannot be kept in a list file, in the interface language; empty when it can.
QString HistoryEntryRefusal(const QString &entry);
// The same, told to the user in a warning box; true when the entry can be kept.
bool CheckHistoryEntry(const QString &entry);
// The backup of a list file: the path less its last four characters, then ".bak".
QString HistoryBackupPath(const QString &path);

// The same operations on a full path (the data-files folder is the caller's).
// Reads the entries (at most HistoryListMaxBytes of the file); a missing file is created
// empty, a missing folder is created (its last level only) and no file is made. Any other
// failure reads nothing.
QStringList LoadHistoryFile(const QString &path);
// Copies the previous file to its backup (replacing an older backup), then writes the entries
// atomically: until the new list is complete the previous one stays in place. False when the
// new file could not be written; the list file is then as it was.
bool SaveHistoryFile(const QString &path, const QStringList &entries);

// gDataFiles + fileName; empty while no data-files folder is known.
QString HistoryListPath(const QString &FileName);

// Appends the entries of the list file to the control; entries already there stay.
void LoadHistoryList(QComboBox &List, const QString &FileName);
void LoadHistoryList(QListWidget &List, const QString &FileName);
// Writes every entry of the control to the list file, keeping the previous version. A list
// that could not be written is reported to the user.
bool SaveHistoryList(const QString &FileName, const QComboBox &List);
bool SaveHistoryList(const QString &FileName, const QListWidget &List);
// Adds the combo box's edit text to its list and saves the list, when the text is not empty,
// is not in the list yet (compared exactly, case included), holds no "../" and is one the file
// can give back (not only spaces, no CR: such a text is searched for but not kept). A combo box
// that uses it should not insert typed texts by itself (QComboBox::NoInsert), or the text is
// found already there and never saved.
void AddToHistoryList(QComboBox &Combo, const QString &FileName);

} // namespace tav
