// RelativeUrl on any two paths: between two absolute paths the reference, read by a browser
// against the page's own address, names the target file again. From a base that is no absolute
// path (a page or a folder named from one the caller knows, "news/today.htm", "site/"), the
// same holds of a relative target, both read below one folder, as long as neither climbs out
// of it (".."); an absolute target then keeps its own file URL.
#include "fuzz/FuzzSupport.h"
#include "platform/UZUrlBdr.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

using namespace tav;
using namespace tav::fuzz;

static bool IsAddress(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return target.startsWith(u'#') || scheme.match(target).hasMatch();
}

static bool Climbs(const QString &path)
{
    return QDir::cleanPath(path).split(u'/').contains(QStringLiteral(".."));
}

// Breaks unless the reference, read by a browser against the page in `base` (below `root`
// when the base is relative), names `target` (below `root` as well when it is relative).
static void ExpectNamesTarget(const QString &root, const QString &base, const QString &target,
                              const QUrl &read, const QString &detail)
{
    // the page's address stands for the folder it lies in (the base up to its last "/")
    QString page = QDir::cleanPath(root + base.left(base.lastIndexOf(u'/') + 1));
    if (!page.endsWith(u'/'))
        page += u'/';
    const QUrl resolved = QUrl::fromLocalFile(page).resolved(read);
    QString path = QDir::cleanPath(root + target);
    if (target.endsWith(u'/') && !path.endsWith(u'/'))
        path += u'/';
    // "/.." is the root itself, which cleanPath leaves standing and a browser removes
    const QString expected =
        QUrl::fromLocalFile(page).resolved(QUrl::fromLocalFile(path)).toLocalFile();
    QString got = resolved.toLocalFile();
    // a relative target may name a folder without its "/" ("a/.", ".")
    if (!root.isEmpty() && got.size() > 1 && got.endsWith(u'/') != expected.endsWith(u'/')) {
        if (got.endsWith(u'/'))
            got.chop(1);
        else
            got += u'/';
    }
    if (got != expected)
        Broken("the reference names another file", detail);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList texts = Texts(Bytes(data, size));
    const QString base = texts.value(0);
    const QString target = texts.value(1);
    const QString reference = UZUrlBdr::RelativeUrl(base, target);

    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty() || IsAddress(trimmed))
        return 0;
    // whatever the paths, the reference reads as a path: no scheme, query or fragment of its own
    const QUrl read(reference, QUrl::StrictMode);
    if (!read.isValid())
        Broken("the reference is no valid URL", reference);
    if (!reference.startsWith(QStringLiteral("file:")) &&
        (!read.scheme().isEmpty() || read.hasQuery() || read.hasFragment()))
        Broken("the reference reads as an address of another kind", reference);

    const QString detail =
        base + QStringLiteral(" -> ") + target + QStringLiteral(" = ") + reference;
    // Qt's cleanPath drops a U+FEFF that follows "./" ("./\uFEFFa" gives "a"), and QUrl reads
    // the noncharacters (U+FFFF ...) back otherwise than it writes them (as U+FFFD), between
    // absolute paths too: names no one types, left aside
    for (const char32_t c : trimmed.toUcs4())
        if (c == 0xFEFF || QChar::isNonCharacter(c))
            return 0;
    const bool absoluteTarget = trimmed.startsWith(u'/');
    if (base.startsWith(u'/')) {
        if (absoluteTarget)
            ExpectNamesTarget(QString(), base, trimmed, read, detail);
        return 0;
    }
    if (absoluteTarget) {
        if (!reference.startsWith(QStringLiteral("file:")))
            Broken("an absolute target from a relative base is not its own file URL", detail);
        return 0;
    }
    // Qt reads a leading ":" as one of its resources, which RelativeUrl leaves alone
    if (Climbs(base) || Climbs(trimmed) || base.startsWith(u':') || trimmed.startsWith(u':'))
        return 0;
    ExpectNamesTarget(QStringLiteral("/below-both/"), base, trimmed, read, detail);
    return 0;
}
