// An Internet shortcut file is read for its address whatever it holds, as the import of
// shortcuts reads it, and as a page the bookmark pages' list looks at; the address goes into a
// bookmark page's link without ending it early. A shortcut written for an address reads back
// as that address, its line breaks left out (blanks and quotes kept), and holds no line of its
// own but the two of a shortcut.
// Input: the file to read, then the address to write, cut at the byte 0xFF.
#include "fuzz/FuzzSupport.h"
#include "urlmanager/BookmarkPages.h"
#include "urlmanager/InternetShortcuts.h"
#include "urlmanager/ModUrl.h"

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Parts(Bytes(data, size));
    const QString folder = FreshFolder(QStringLiteral("shortcuts"));
    const QString read = folder + QStringLiteral("read.url");
    WriteBytes(read, parts.value(0));
    const QString address =
        ReadProfileString(QStringLiteral("URL"), QStringLiteral("InternetShortcut"), read);
    // the same bytes as a page in the bookmark pages' folder: one of ours or not
    (void)IsBookmarkPageFile(read);
    // an address as a bookmark page writes it: a quote never ends the attribute early
    const QString href = QuotedHref(address);
    if (href.size() < 2 || href.mid(1, href.size() - 2).contains(u'"'))
        Broken("a bookmark page's link ends early", href);

    // the address read, or the one the input gives
    QString url = parts.size() > 1 ? QString::fromUtf8(parts[1]) : address;
    if (!QStringView(url).isValidUtf16())
        return 0;
    const QByteArray bytes = InternetShortcutBytes(url);
    const QString written = folder + QStringLiteral("written.url");
    WriteBytes(written, bytes);
    url.remove(u'\r').remove(u'\n');
    const QString back =
        ReadProfileString(QStringLiteral("URL"), QStringLiteral("InternetShortcut"), written);
    if (back != url)
        Broken("a shortcut's address reads back otherwise", url.toUtf8(), back.toUtf8());
    if (bytes.count("\r\n") != 2 || bytes.count('\n') != 2 || bytes.count('\r') != 2)
        Broken("a shortcut holds other lines than its two", bytes);
    return 0;
}
