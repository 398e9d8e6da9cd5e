/*
 * Keeps the bookmarks, the recycle bin and the keywords in files of numbered keys, and moves them
 * to and from the lists on screen. A bookmark is spread over three files under one number, such as
 * Url7, Host7 and Key7; the bin has the same three sections in a single file. The number of
 * entries is kept apart, in the settings, and readers go no further than it says. A save therefore
 * builds its contents in memory, turns the old files into backups, writes the new ones and stores
 * the count last.
 */
#include "urlmanager/ModUrl.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "documents/FileProgress.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/QuickConnect.h"
#include "urlmanager/UrlSchemes.h"

#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace tav {

namespace {

// Section of the settings that holds the three counts below; the entries themselves are in the
// data files.
const QString kSection = QStringLiteral("UrlManager");
const QString kUrlCount = QStringLiteral("UrlCount");
const QString kKeyCount = QStringLiteral("KeyCount");
const QString kBinCount = QStringLiteral("RecycledBinCount");

// The sections, which are also the key prefixes' plural.
const QString kUrl = QStringLiteral("Url");
const QString kHosts = QStringLiteral("Hosts");
const QString kKeys = QStringLiteral("Keys");

// Numbers start at 1 in the files: the prefix Url with 7 gives "Url7".
QString Numbered(const char16_t *prefix, int i)
{
    return QString::fromUtf16(prefix) + QString::number(i);
}

// A line break in a value would end its line and could start a key or a section of its own.
QString OneLine(const QString &value)
{
    // Each character is replaced on its own, so CR LF becomes two blanks: "a", CR LF, "b" gives "a
    // b". A value made of line breaks alone ends up empty, which StoreCanHold tests for.
    QString line = value;
    for (QChar &c : line) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    // the blanks around a value do not count when it is read
    return line.trimmed();
}

// Relies on numberedValues giving a value for each number from 1 to count, so position i - 1
// belongs to number i in all three lists. A number with a blank URL is dropped together with its
// site name and keyword, so the result can be shorter than count. The default progressMaximum of 0
// means that no progress is shown.
QList<BookmarkEntry> ReadEntries(const IniFile &urls, const IniFile &hosts, const IniFile &keys,
                                 int count, qint64 progressMaximum = 0)
{
    QList<BookmarkEntry> entries;
    ProgressSteps progress(progressMaximum);
    const QStringList url = urls.numberedValues(kUrl, u"Url", count);
    const QStringList host = hosts.numberedValues(kHosts, u"Host", count);
    const QStringList key = keys.numberedValues(kKeys, u"Key", count);
    entries.reserve(count);
    for (int i = 1; i <= count; ++i) {
        if (progressMaximum > 0)
            progress.step(i);
        const QString trimmed = url[i - 1].trimmed();
        if (!trimmed.isEmpty())
            entries.push_back({trimmed, host[i - 1], key[i - 1]});
    }
    return entries;
}

// One field of the entries as numbered keys: every URL, but only the site names and keywords
// that are set. A file of its own has its section even with no key in it; a section that shares
// the bin's file is left out then.
enum class Field { Url, Optional, OptionalShared };

// False when a value could not be written: the file would not give that entry back.
bool AddField(IniWriter &file, const QString &section, const char16_t *prefix,
              const QList<BookmarkEntry> &entries, QString BookmarkEntry::*member, Field field,
              qint64 progressMaximum = 0)
{
    // A section with its own file is opened at once, even if it stays empty. OptionalShared waits
    // for the first value that is set, and without one no section is written.
    bool started = field != Field::OptionalShared && file.section(section);
    ProgressSteps progress(progressMaximum);
    for (int i = 0; i < entries.size(); ++i) {
        if (progressMaximum > 0)
            progress.step(i + 1);
        const QString &value = entries[i].*member;
        if (field != Field::Url && value.isEmpty())
            continue;
        if (!started)
            started = file.section(section);
        // The number is the row's position, not a count of the values written: if only row 3 lacks
        // a site name, Host1, Host2 and Host4 are written. The gap keeps the site names and
        // keywords in step with their URLs.
        if (!file.entry(Numbered(prefix, i + 1), OneLine(value)))
            return false;
    }
    return true;
}

// Gives the position of the first entry with the field set, or the size of the list when there is
// none, which sorts after every real position.
qsizetype FirstSet(const QList<BookmarkEntry> &entries, QString BookmarkEntry::*member)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const BookmarkEntry &e) { return !(e.*member).isEmpty(); });
    return it - entries.begin();
}

// The backup step of a save: each file of the set that exists becomes its backup, after every
// backup of the set is deleted (when no file of the set exists, the backups stay). Undo puts
// the renamed files back, for a save that failed.
class BackupSet
{
public:
    // The constructor already renames the files. It must be created only when the new contents are
    // complete, or a refused save would leave the set without its files.
    explicit BackupSet(std::initializer_list<UrlManagerFile> files) : m_files(files)
    {
        bool any = false;
        for (UrlManagerFile file : m_files)
            any = any || QFile::exists(UrlManagerFilePath(file));
        if (!any)
            return;
        for (UrlManagerFile file : m_files) {
            // QFile::rename does not overwrite, so an old backup has to go before the file can
            // take its name.
            if (QFile::exists(UrlManagerBackupPath(file)))
                QFile::remove(UrlManagerBackupPath(file));
        }
        for (UrlManagerFile file : m_files) {
            if (QFile::exists(UrlManagerFilePath(file)) &&
                QFile::rename(UrlManagerFilePath(file), UrlManagerBackupPath(file)))
                m_renamed.push_back(file);
        }
    }
    void Undo() const
    {
        // The files written by the failed save are removed first, since they would block the
        // renaming back.
        for (UrlManagerFile file : m_files)
            QFile::remove(UrlManagerFilePath(file));
        for (UrlManagerFile file : m_renamed)
            QFile::rename(UrlManagerBackupPath(file), UrlManagerFilePath(file));
    }

private:
    QList<UrlManagerFile> m_files;
    // Only files that really became backups by this save; a backup without a renamed file is not
    // touched by Undo.
    QList<UrlManagerFile> m_renamed;
};

// Saves every file; on a failure the set goes back to what it was before the backup step.
bool SaveAll(const BackupSet &backup,
             std::initializer_list<std::pair<UrlManagerFile, const IniWriter *>> files)
{
    // The first failure undoes the whole set, including the files saved before it: when Hosts
    // fails, the new Url file goes as well and the old one returns. The three files never mix
    // entries of two saves this way.
    for (const auto &[file, writer] : files) {
        if (!writer->save(UrlManagerFilePath(file))) {
            backup.Undo();
            return false;
        }
    }
    return true;
}

// count: the entries of the save, which says when there were more than the files can give back
void ReportSaveFailure(UrlManagerFile file, qsizetype count)
{
    const QString path = UrlManagerFilePath(file);
    Utility().ShowMessage(
        ApplicationTitle(),
        count > MaxUrlManagerRows
            ? Texts().Text(u"UrlManagerTooManyEntries", {path, QString::number(count)})
            : Texts().Text(u"UrlManagerSaveFailed", {path}),
        vbExclamation);
}

} // namespace

QString UrlManagerFileName(UrlManagerFile file)
{
    switch (file) {
    case UrlManagerFile::Url:
        return QStringLiteral("Url.Tmn");
    case UrlManagerFile::Hosts:
        return QStringLiteral("Hosts.Tmn");
    case UrlManagerFile::Keys:
        return QStringLiteral("Keys.Tmn");
    case UrlManagerFile::RecycledBin:
        return QStringLiteral("Recycled Bin.Tmn");
    case UrlManagerFile::Keywords:
        return QStringLiteral("Keywords.Tmn");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QString UrlManagerBackupName(UrlManagerFile file)
{
    QString name = UrlManagerFileName(file);
    // Cuts the dot and three letters, so "Url.Tmn" becomes "Url.Bak". A file name with an
    // extension of another length would be cut in the wrong place.
    name.chop(4);
    return name + QStringLiteral(".Bak");
}

QString UrlManagerFilePath(UrlManagerFile file)
{
    // The folder and the name are joined as they are, so gDataFiles must end with its separator.
    return App().settings.gDataFiles + UrlManagerFileName(file);
}

QString UrlManagerBackupPath(UrlManagerFile file)
{
    return App().settings.gDataFiles + UrlManagerBackupName(file);
}

int UrlManagerCountOf(const QString &text)
{
    // Text that gives no number counts as 0, and a negative number is raised to 0: "-5" gives 0.
    // Callers can thus take a damaged setting for an empty list.
    return int(std::max<qint64>(0, ParseSettingWhole(text, -32768, 32767).value_or(0)));
}

int ReadUrlManagerCount(const QString &key)
{
    return UrlManagerCountOf(ReadSetting(key, QStringLiteral("0"), kSection));
}

// Loads the file anew for each call. To read many entries, ReadBookmarkEntries is the better way,
// as it loads each file once.
QString ReadUrlManagerEntry(const QString &key, const QString &defaultValue, const QString &section,
                            int fileNumber)
{
    // Checked before the cast, so that only 1 to 4 are turned into a file; another number gives
    // the default.
    if (fileNumber < 1 || fileNumber > 4)
        return defaultValue;
    return IniFile::load(UrlManagerFilePath(UrlManagerFile(fileNumber)))
        .value(section, key, defaultValue);
}

QString ReadKeywordEntry(const QString &key, const QString &defaultValue, const QString &section)
{
    return IniFile::load(UrlManagerFilePath(UrlManagerFile::Keywords))
        .value(section, key, defaultValue);
}

QString ReadProfileString(const QString &key, const QString &section, const QString &filePath)
{
    return IniFile::load(filePath).value(section, key);
}

QList<BookmarkEntry> ReadBookmarkEntries(int count)
{
    if (count < 1)
        return {};
    return ReadEntries(IniFile::load(UrlManagerFilePath(UrlManagerFile::Url)),
                       IniFile::load(UrlManagerFilePath(UrlManagerFile::Hosts)),
                       IniFile::load(UrlManagerFilePath(UrlManagerFile::Keys)), count);
}

QList<BookmarkEntry> ReadRecycledEntries(int count)
{
    if (count < 1)
        return {};
    const IniFile bin = IniFile::load(UrlManagerFilePath(UrlManagerFile::RecycledBin));
    // The one file stands for all three, as its sections are told apart by name.
    return ReadEntries(bin, bin, bin, count);
}

QStringList ReadKeywords()
{
    const int count = ReadUrlManagerCount(kKeyCount);
    QStringList keywords;
    if (count < 1)
        return keywords;
    const IniFile file = IniFile::load(UrlManagerFilePath(UrlManagerFile::Keywords));
    const QString section = QStringLiteral("Keywords");
    for (const QString &keyword : file.numberedValues(section, u"Keyword", count)) {
        // A missing or empty number is passed over, so there can be fewer keywords than the count
        // says.
        if (!keyword.isEmpty())
            keywords.push_back(keyword);
    }
    return keywords;
}

// Tells beforehand whether the entries would come back as they are. More rows than the limit would
// not all be read, an entry whose URL is blank after OneLine would be dropped on reading, and half
// a surrogate pair has no valid encoding. One bad entry refuses the whole list.
bool StoreCanHold(const QList<BookmarkEntry> &entries)
{
    if (entries.size() > MaxUrlManagerRows)
        return false;
    return std::all_of(entries.begin(), entries.end(), [](const BookmarkEntry &entry) {
        return !OneLine(entry.Url).isEmpty() && QStringView(entry.Url).isValidUtf16() &&
               QStringView(entry.Host).isValidUtf16() && QStringView(entry.Key).isValidUtf16();
    });
}

bool WriteBookmarkEntries(const QList<BookmarkEntry> &entries)
{
    // refused before the backup step, so the files stay as they are
    if (!StoreCanHold(entries))
        return false;
    IniWriter urls, hosts, keys;
    // The contents are built in memory first; if a value cannot be written, no file has been
    // touched yet.
    if (!AddField(urls, kUrl, u"Url", entries, &BookmarkEntry::Url, Field::Url, entries.size()) ||
        !AddField(hosts, kHosts, u"Host", entries, &BookmarkEntry::Host, Field::Optional) ||
        !AddField(keys, kKeys, u"Key", entries, &BookmarkEntry::Key, Field::Optional))
        return false;
    // The old files are renamed at this line. For an empty list nothing is written in their place:
    // they remain as backups and the count of 0 alone makes the list empty.
    const BackupSet backup{UrlManagerFile::Url, UrlManagerFile::Hosts, UrlManagerFile::Keys};
    if (entries.isEmpty())
        return WriteSetting(kSection, kUrlCount, QStringLiteral("0"));
    if (!SaveAll(backup, {{UrlManagerFile::Url, &urls},
                          {UrlManagerFile::Hosts, &hosts},
                          {UrlManagerFile::Keys, &keys}}))
        return false;
    // Comes after the files, because readers ask for as many numbers as the count says and would
    // otherwise look for entries that are not there yet.
    return WriteSetting(kSection, kUrlCount, QString::number(entries.size()));
}

bool WriteRecycledEntries(const QList<BookmarkEntry> &entries)
{
    if (!StoreCanHold(entries))
        return false;
    IniWriter bin;
    // the sections come in the order their first key was written, row after row
    const bool keysFirst =
        FirstSet(entries, &BookmarkEntry::Key) < FirstSet(entries, &BookmarkEntry::Host);
    // Kept as lambdas so that nothing is written to the shared file until the order of the
    // sections is known.
    const auto hosts = [&] {
        return AddField(bin, kHosts, u"Host", entries, &BookmarkEntry::Host,
                        Field::OptionalShared);
    };
    const auto keys = [&] {
        return AddField(bin, kKeys, u"Key", entries, &BookmarkEntry::Key, Field::OptionalShared);
    };
    if (!AddField(bin, kUrl, u"Url", entries, &BookmarkEntry::Url, Field::Url) ||
        !(keysFirst ? keys() && hosts() : hosts() && keys()))
        return false;
    const BackupSet backup{UrlManagerFile::RecycledBin};
    if (entries.isEmpty())
        return WriteSetting(kSection, kBinCount, QStringLiteral("0"));
    if (!SaveAll(backup, {{UrlManagerFile::RecycledBin, &bin}}))
        return false;
    return WriteSetting(kSection, kBinCount, QString::number(entries.size()));
}

bool WriteKeywords(const QStringList &keywords)
{
    if (keywords.size() > MaxUrlManagerRows)
        return false;
    const QString section = QStringLiteral("Keywords");
    IniWriter file;
    file.section(section);
    int written = 0;
    for (const QString &read : keywords) {
        // a blank keyword names nothing, and would be skipped when read
        const QString keyword = OneLine(read);
        if (keyword.isEmpty())
            continue;
        // Numbered by what is written, not by position, so blanks leave no gap: "a", "", "b"
        // become Keyword1 and Keyword2 with a count of 2. No other file has to keep in step with
        // these numbers, as it does for bookmarks.
        if (!file.entry(Numbered(u"Keyword", ++written), keyword))
            return false;
    }
    const BackupSet backup{UrlManagerFile::Keywords};
    // Also the case when there were keywords but all of them were blank.
    if (written == 0)
        return WriteSetting(kSection, kKeyCount, QStringLiteral("0"));
    if (!SaveAll(backup, {{UrlManagerFile::Keywords, &file}}))
        return false;
    return WriteSetting(kSection, kKeyCount, QString::number(written));
}

// Takes the URL, site name and keyword columns only; the mark in column 3 is not part of a saved
// entry.
QList<BookmarkEntry> BookmarkRows(const QTreeWidget &list)
{
    QList<BookmarkEntry> rows;
    rows.reserve(list.topLevelItemCount());
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list.topLevelItem(i);
        rows.push_back({row->text(0), row->text(1), row->text(2)});
    }
    return rows;
}

static void AddRows(QTreeWidget &list, const QList<BookmarkEntry> &entries)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (const BookmarkEntry &entry : entries)
        rows.push_back(NewUrlListItem(entry.Url, entry.Host, entry.Key));
    // The rows are added in one call, and the list owns them from then on.
    list.addTopLevelItems(rows);
}

void LoadUrlList(QTreeWidget &ShortCutList, QTreeWidget &RecycleBinList,
                 QList<BookmarkEntry> &binBeyondShown)
{
    const int count = ReadUrlManagerCount(kUrlCount);
    // With a count of 0 the list on screen is left as it is, not cleared. The recycle bin is
    // loaded in either case.
    if (count >= 1) {
        SetProgressCaption(Texts().Text(u"UrlManagerLoadingBookmarks"));
        const QList<BookmarkEntry> entries =
            ReadEntries(IniFile::load(UrlManagerFilePath(UrlManagerFile::Url)),
                        IniFile::load(UrlManagerFilePath(UrlManagerFile::Hosts)),
                        IniFile::load(UrlManagerFilePath(UrlManagerFile::Keys)), count, count);
        ShortCutList.clear();
        AddRows(ShortCutList, entries);
    }
    LoadRecycleBin(RecycleBinList, binBeyondShown);
    ResetProgress();
}

void LoadRecycleBin(QTreeWidget &RecycleBinList, QList<BookmarkEntry> &binBeyondShown)
{
    // Emptied even when the bin has no entries; what was left from an earlier load would be
    // written back by the next SaveRecycleBin.
    binBeyondShown.clear();
    const int count = ReadUrlManagerCount(kBinCount);
    if (count > 0) {
        SetProgressCaption(Texts().Text(u"UrlManagerLoadingRecycleBin"));
        const IniFile bin = IniFile::load(UrlManagerFilePath(UrlManagerFile::RecycledBin));
        // Only this many entries become rows. If the limit were 100 and the count 130, the rows
        // would take numbers 1 to 100 and binBeyondShown numbers 101 to 130.
        const int shown = std::min(count, ShownRecycledEntries);
        RecycleBinList.clear();
        AddRows(RecycleBinList, ReadEntries(bin, bin, bin, shown, shown));
        // the entries past the shown ones, read from their own numbers on
        for (int i = shown + 1; i <= count; ++i) {
            const QString url = bin.value(kUrl, Numbered(u"Url", i)).trimmed();
            if (!url.isEmpty())
                binBeyondShown.push_back({url, bin.value(kHosts, Numbered(u"Host", i)),
                                          bin.value(kKeys, Numbered(u"Key", i))});
        }
    }
    ResetProgress();
}

bool SaveUrlList(const QTreeWidget &ShortCutList)
{
    const QList<BookmarkEntry> rows = BookmarkRows(ShortCutList);
    bool written = false;
    {
        SetProgressCaption(Texts().Text(u"UrlManagerSavingBookmarks"));
        written = WriteBookmarkEntries(rows);
        ResetProgress();
    }
    // The tree follows the rows on screen, so it is rebuilt even when they could not be saved.
    RebuildQuickConnectTree(rows);
    if (!written)
        ReportSaveFailure(UrlManagerFile::Url, rows.size());
    return written;
}

bool SaveRecycleBin(const QTreeWidget &RecycleBinList, const QList<BookmarkEntry> &binBeyondShown)
{
    // The entries not shown are appended again, as the file is rewritten as a whole and would lose
    // them otherwise. They keep their place after the shown ones.
    const QList<BookmarkEntry> entries = BookmarkRows(RecycleBinList) + binBeyondShown;
    const bool written = WriteRecycledEntries(entries);
    if (!written)
        ReportSaveFailure(UrlManagerFile::RecycledBin, entries.size());
    return written;
}

bool SaveKeywordList(const QTreeWidget &KeywordList)
{
    QStringList keywords;
    for (int i = 0; i < KeywordList.topLevelItemCount(); ++i)
        keywords.push_back(KeywordList.topLevelItem(i)->text(0));
    const bool written = WriteKeywords(keywords);
    if (!written)
        ReportSaveFailure(UrlManagerFile::Keywords, keywords.size());
    return written;
}

void FillKeywordRows(QTreeWidget &KeywordList, const QIcon &icon)
{
    KeywordList.clear();
    for (const QString &keyword : ReadKeywords()) {
        auto *row = new QTreeWidgetItem(&KeywordList);
        row->setText(0, keyword);
        // The tag keeps the keyword as it was loaded, apart from the text, so editing the text
        // does not change it.
        row->setData(0, UrlRowTagRole, keyword);
        row->setIcon(0, icon);
    }
}

void FillKeywordBox(QComboBox &CKey)
{
    CKey.clear();
    // The blank choice stands for no keyword. It stays on top because only the keywords are sorted
    // before they are added.
    CKey.addItem(QStringLiteral(" "));
    QStringList keywords = ReadKeywords();
    keywords.sort(Qt::CaseInsensitive); // the box is a sorted list
    CKey.addItems(keywords);
}

} // namespace tav
