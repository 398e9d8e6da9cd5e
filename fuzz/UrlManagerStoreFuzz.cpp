// The URL manager's files read whatever they hold; the bookmarks, the recycle bin and the
// keywords they give, written back, read again as they were (a value's line breaks become
// blanks, as the writers promise).
// Input: the settings file, then "Url.Tmn", "Hosts.Tmn", "Keys.Tmn", "Recycled Bin.Tmn" and
// "Keywords.Tmn", cut at the bytes 0xFF.
#include "core/AppState.h"
#include "core/SettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "urlmanager/ModUrl.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

using namespace tav;
using namespace tav::fuzz;

// Each CR and each LF becomes its own blank before the trim, so "a\r\nb\n" gives "a", two blanks
// and "b": the inner break stays as blanks and the last one goes.
static QString OneLine(QString value)
{
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    return value.trimmed();
}

// Entries stay one for one, even when all three texts become empty; only the keywords are expected
// to lose blank ones.
static QList<BookmarkEntry> AsWritten(const QList<BookmarkEntry> &entries)
{
    QList<BookmarkEntry> written;
    for (const BookmarkEntry &e : entries)
        written.push_back({OneLine(e.Url), OneLine(e.Host), OneLine(e.Key)});
    return written;
}

// Serves the failure messages only: commas and bars inside a value are not escaped, so the
// comparison is made on the entries and not on this text.
static QString Shown(const QList<BookmarkEntry> &entries)
{
    QStringList rows;
    for (const BookmarkEntry &e : entries)
        rows << e.Url + u',' + e.Host + u',' + e.Key;
    return rows.join(u'|');
}

// The lists must agree in length and order as well as in their texts.
static void SameEntries(const QList<BookmarkEntry> &expected, const QList<BookmarkEntry> &got,
                        const char *what)
{
    if (expected != got)
        Broken(what, Shown(expected) + QStringLiteral(" <> ") + Shown(got));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Parts(Bytes(data, size));
    // One process runs many inputs, so the state starts anew each time; the data folder is set
    // after this reset, which would otherwise wipe it.
    App() = AppState{};
    App().settings.gDataFiles = FreshFolder(QStringLiteral("data"));
    const QString settings = SettingsStore::UserFilePath();
    QDir().mkpath(QFileInfo(settings).path());
    // Written even for an empty input, where value(0) gives no bytes.
    WriteBytes(settings, parts.value(0));
    const UrlManagerFile files[] = {UrlManagerFile::Url, UrlManagerFile::Hosts,
                                    UrlManagerFile::Keys, UrlManagerFile::RecycledBin,
                                    UrlManagerFile::Keywords};
    // Part 0 was the settings, so file i takes part i + 1. With three parts only the first two
    // files are written, and the reads below must cope without the others.
    for (qsizetype i = 0; i < qsizetype(std::size(files)); ++i) {
        if (i + 1 < parts.size())
            WriteBytes(UrlManagerFilePath(files[i]), parts[i + 1]);
    }

    // All three lists are read before the first write, so each save starts from what the input's
    // files gave.
    const QList<BookmarkEntry> urls =
        ReadBookmarkEntries(ReadUrlManagerCount(QStringLiteral("UrlCount")));
    const QList<BookmarkEntry> bin =
        ReadRecycledEntries(ReadUrlManagerCount(QStringLiteral("RecycledBinCount")));
    const QStringList keywords = ReadKeywords();

    if (!WriteBookmarkEntries(urls))
        Broken("the bookmarks cannot be written", Shown(urls));
    // The count is asked for again instead of taken from the list, so a count that no longer fits
    // the entries shows up as a difference too.
    SameEntries(AsWritten(urls),
                ReadBookmarkEntries(ReadUrlManagerCount(QStringLiteral("UrlCount"))),
                "a bookmark changes through a save");

    if (!WriteRecycledEntries(bin))
        Broken("the recycle bin cannot be written", Shown(bin));
    SameEntries(AsWritten(bin),
                ReadRecycledEntries(ReadUrlManagerCount(QStringLiteral("RecycledBinCount"))),
                "a recycle bin entry changes through a save");

    if (!WriteKeywords(keywords))
        Broken("the keywords cannot be written", keywords.join(u'|'));
    // A keyword that is blank once on one line is expected to vanish: "a", "\n", "b" must read
    // back as "a", "b".
    QStringList expected;
    for (const QString &keyword : keywords) {
        if (!OneLine(keyword).isEmpty())
            expected << OneLine(keyword);
    }
    if (ReadKeywords() != expected)
        Broken("a keyword changes through a save",
               expected.join(u'|') + QStringLiteral(" <> ") + ReadKeywords().join(u'|'));
    return 0;
}
