// A server's listing, in the machine form or the "ls -l" form, gives rows that the program can
// use: a name that is neither empty, "." nor "..", that holds no line break or NUL (it would
// end the command that names it), and a size of -1 or more; and the name a downloaded file
// takes is one plain component of the download folder.
#include "fuzz/FuzzSupport.h"
#include "projects/FtpClient.h"

using namespace tav;
using namespace tav::fuzz;

static void CheckRows(const QList<FtpEntry> &rows, const char *form)
{
    for (const FtpEntry &row : rows) {
        const QString &name = row.name;
        if (name.isEmpty() || name == u"." || name == u"..")
            Broken(form, QStringLiteral("a row without a usable name: ") + name);
        if (name.contains(u'\r') || name.contains(u'\n') || name.contains(QChar(0)))
            Broken(form, QStringLiteral("a name that would end a command: ") + name);
        if (row.size < -1)
            Broken(form, QStringLiteral("a negative size: ") + name);
        const QString local = SafeDownloadName(name);
        if (local.isEmpty() || local.contains(u'/') || local.contains(u'\\') ||
            local.startsWith(u'.') || local.contains(QChar(0)))
            Broken("a downloaded file's name leaves the download folder", local);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray listing = Bytes(data, size);
    CheckRows(ParseMlsdListing(listing), "machine listing");
    CheckRows(ParseListListing(listing), "ls listing");
    const FtpSite site = ParseFtpAddress(QString::fromUtf8(listing.left(300)), 21);
    if (site.port < 1 || site.port > 65535 || site.folder.startsWith(u'/') ||
        site.folder.endsWith(u'/'))
        Broken("an address gives an unusable site", site.host + u'|' + site.folder);
    return 0;
}
