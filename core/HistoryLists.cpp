#include "core/HistoryLists.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSaveFile>
#include <QStringDecoder>

namespace tav {

// Windows-1252 for the bytes 0x80 to 0x9F; the five it leaves undefined keep their C1 code.
static const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

static QString DecodeListText(const QByteArray &bytes)
{
    // a U+FEFF at the start is the first entry's own: the lists are written without a mark
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QStringList ParseHistoryList(const QByteArray &bytes)
{
    const QString text = DecodeListText(bytes);
    QStringList entries;
    const auto take = [&entries](QStringView line) {
        // blanks are spaces: a line of tabs is an entry
        for (const QChar c : line) {
            if (c != u' ') {
                entries.append(line.toString());
                return;
            }
        }
    };
    // a line ends at CR or CR LF; a lone LF belongs to the entry
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r')
            continue;
        take(QStringView(text).mid(start, i - start));
        if (entries.size() >= HistoryListMaxEntries)
            return entries;
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (entries.size() < HistoryListMaxEntries)
        take(QStringView(text).mid(start));
    return entries;
}

QByteArray HistoryListBytes(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries) {
        bytes += entry.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QString HistoryEntryRefusal(const QString &entry)
{
    if (entry.isEmpty())
        return Texts().Text(u"HistoryEntryEmptyText");
    if (entry.contains(u'\r'))
        return Texts().Text(u"HistoryEntryReturnText");
    if (entry.count(u' ') == entry.size())
        return Texts().Text(u"HistoryEntryBlankText");
    return {};
}

bool CheckHistoryEntry(const QString &entry)
{
    const QString refusal = HistoryEntryRefusal(entry);
    if (refusal.isEmpty())
        return true;
    Utility().ShowMessage(ApplicationTitle(), refusal, vbExclamation);
    return false;
}

QString HistoryBackupPath(const QString &path)
{
    return path.chopped(qMin<qsizetype>(4, path.size())) + QStringLiteral(".bak");
}

QStringList LoadHistoryFile(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // only the last level: a data folder on a missing disk is not rebuilt from the root
        QDir().mkdir(folder);
        return {};
    }
    QFile file(path);
    if (!info.exists()) {
        if (file.open(QIODevice::WriteOnly))
            file.close();
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(HistoryListMaxBytes + 1);
    if (bytes.size() > HistoryListMaxBytes) {
        // the line that the bound cuts is not an entry
        bytes.truncate(HistoryListMaxBytes);
        const qsizetype lastEnd = bytes.lastIndexOf('\r');
        bytes.truncate(lastEnd + 1);
    }
    return ParseHistoryList(bytes);
}

// The backups of a list, whatever the letter case of their names, so that one survives.
static void RemoveBackups(const QString &backup)
{
    const QFileInfo info(backup);
    QDir folder = info.absoluteDir();
    const QString name = info.fileName();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            folder.remove(entry);
    }
}

bool SaveHistoryFile(const QString &path, const QStringList &entries)
{
    // A copy, not a rename: a kill or a failed write before the commit leaves the list whole.
    if (Utility().FileExists(path)) {
        RemoveBackups(HistoryBackupPath(path));
        QFile::copy(path, HistoryBackupPath(path));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = HistoryListBytes(entries);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString HistoryListPath(const QString &FileName)
{
    const QString folder = App().settings.gDataFiles;
    // a relative path would put the lists in whatever folder the program was started from
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return {};
    return folder + FileName;
}

static QStringList Entries(const QComboBox &list)
{
    QStringList entries;
    entries.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        entries.append(list.itemText(i));
    return entries;
}

static QStringList Entries(const QListWidget &list)
{
    QStringList entries;
    entries.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        entries.append(list.item(i)->text());
    return entries;
}

void LoadHistoryList(QComboBox &List, const QString &FileName)
{
    const QString path = HistoryListPath(FileName);
    if (path.isEmpty())
        return;
    // the edit text is the user's: filling the list must not replace it
    const QString typed = List.currentText();
    List.addItems(LoadHistoryFile(path));
    if (List.isEditable())
        List.setEditText(typed);
}

void LoadHistoryList(QListWidget &List, const QString &FileName)
{
    const QString path = HistoryListPath(FileName);
    if (!path.isEmpty())
        List.addItems(LoadHistoryFile(path));
}

// The typed texts would be gone at the next start without a word otherwise.
static bool SaveAndReport(const QString &path, const QStringList &entries)
{
    if (path.isEmpty())
        return false;
    if (SaveHistoryFile(path, entries))
        return true;
    if (ThePlatform().utility && ThePlatform().textProvider)
        Utility().ShowMessage(
            ApplicationTitle(),
            Texts().Text(u"HistoryListNotSavedText", {QDir::toNativeSeparators(path)}),
            vbExclamation);
    return false;
}

bool SaveHistoryList(const QString &FileName, const QComboBox &List)
{
    return SaveAndReport(HistoryListPath(FileName), Entries(List));
}

bool SaveHistoryList(const QString &FileName, const QListWidget &List)
{
    return SaveAndReport(HistoryListPath(FileName), Entries(List));
}

void AddToHistoryList(QComboBox &Combo, const QString &FileName)
{
    HourglassPointer hourglass;
    const QString text = Combo.currentText();
    if (text.isEmpty() || text.contains(QStringLiteral("../")) ||
        !HistoryEntryRefusal(text).isEmpty())
        return;
    for (int i = 0; i < Combo.count(); ++i) {
        if (Combo.itemText(i) == text)
            return;
    }
    Combo.addItem(text);
    if (Combo.isEditable())
        Combo.setEditText(text);
    SaveHistoryList(FileName, Combo);
}

} // namespace tav
