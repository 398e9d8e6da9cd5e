#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QIcon;
class QTreeWidget;

namespace tav {

// The URL manager's files in the data-files folder.
enum class UrlManagerFile {
    Url = 1,
    Hosts = 2,
    Keys = 3,
    RecycledBin = 4,
    Keywords = 5,
};
QString UrlManagerFileName(UrlManagerFile file);   // "Url.Tmn" ...
QString UrlManagerBackupName(UrlManagerFile file); // "Url.Bak" ...
QString UrlManagerFilePath(UrlManagerFile file);   // gDataFiles + the name
QString UrlManagerBackupPath(UrlManagerFile file);

// The most rows the bookmarks and the keyword list can hold: the counts are read back as 16-bit
// numbers, so one row more would load nothing at the next opening.
constexpr int MaxUrlManagerRows = 32767;
// Only this many bin entries are shown; the others are kept and written back behind them.
constexpr int ShownRecycledEntries = 400;

// A count of section "UrlManager" ("UrlCount", "KeyCount", "RecycledBinCount"): a negative
// value, one that is not a number and one past 16 bits all count as 0.
int ReadUrlManagerCount(const QString &key);
int UrlManagerCountOf(const QString &text);

// One bookmark (or bin entry) as the files hold it.
struct BookmarkEntry
{
    QString Url;
    QString Host;
    QString Key;
    bool operator==(const BookmarkEntry &) const = default;
};

// One value of a URL manager file (numbers 1 to 4), of "Keywords.Tmn", or of any INI file.
// Values come back whole. These read the file for one value; the load and fill operations read
// each file once.
QString ReadUrlManagerEntry(const QString &key, const QString &defaultValue, const QString &section,
                            int fileNumber);
QString ReadKeywordEntry(const QString &key, const QString &defaultValue, const QString &section);
QString ReadProfileString(const QString &key, const QString &section, const QString &filePath);

// The entries 1 to count of the three bookmark files (or of the bin's one file), an entry
// without its URL left out.
QList<BookmarkEntry> ReadBookmarkEntries(int count);
QList<BookmarkEntry> ReadRecycledEntries(int count);
// The keywords 1 to KeyCount of "Keywords.Tmn" as read, empty ones left out.
QStringList ReadKeywords();

// Whether the files can give every entry back: no more than MaxUrlManagerRows of them, each with
// a URL that is not blank and values that the files can hold.
bool StoreCanHold(const QList<BookmarkEntry> &entries);
// Rewrites the three bookmark files after backing them up as one set, and UrlCount. A value's
// line breaks are written as blanks. False when a file could not be written: the files are then
// put back as they were before the save. Entries that the store cannot hold are refused before
// any file is touched.
bool WriteBookmarkEntries(const QList<BookmarkEntry> &entries);
// The same for "Recycled Bin.Tmn" and RecycledBinCount.
bool WriteRecycledEntries(const QList<BookmarkEntry> &entries);
// The same for "Keywords.Tmn" and KeyCount (blank keywords left out); more than
// MaxUrlManagerRows keywords are refused.
bool WriteKeywords(const QStringList &keywords);

// The rows of a bookmark or bin list, in list order.
QList<BookmarkEntry> BookmarkRows(const QTreeWidget &list);

// The window's lists, filled from the files. The bin entries past the shown 400 go to
// binBeyondShown, so that the next save of the bin keeps them.
void LoadUrlList(QTreeWidget &ShortCutList, QTreeWidget &RecycleBinList,
                 QList<BookmarkEntry> &binBeyondShown);
void LoadRecycleBin(QTreeWidget &RecycleBinList, QList<BookmarkEntry> &binBeyondShown);
// Writes the bookmarks and rebuilds the main window's quick-connect tree from them; a failed
// write is reported to the user. False when it failed.
bool SaveUrlList(const QTreeWidget &ShortCutList);
bool SaveRecycleBin(const QTreeWidget &RecycleBinList, const QList<BookmarkEntry> &binBeyondShown);
bool SaveKeywordList(const QTreeWidget &KeywordList);

// The keyword lists: a keyword row for each keyword (targets 1 and 3), the add dialog's box with
// its first line " " (target 2); the quick-connect tree's keyword level is
// FillQuickConnectKeywords.
void FillKeywordRows(QTreeWidget &KeywordList, const QIcon &icon);
void FillKeywordBox(QComboBox &CKey);

} // namespace tav
