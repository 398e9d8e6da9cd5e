// RelativeUrl from a base that is no absolute path (a page named relative to a folder the
// caller knows, "news/today.htm", or a folder "site/"): between two such paths that climb out
// of nothing ("..") the reference, read against the base's folder, names the target again;
// an absolute target keeps its own file URL, whatever the base.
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList texts = Texts(Bytes(data, size));
    const QString base = texts.value(0);
    const QString target = texts.value(1);
    if (QDir::isAbsolutePath(base) && !base.startsWith(u':'))
        return 0; // the other target's ground
    const QString reference = UZUrlBdr::RelativeUrl(base, target);
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty() || IsAddress(trimmed))
        return 0;

    const QUrl read(reference, QUrl::StrictMode);
    if (!read.isValid())
        Broken("the reference is no valid URL", reference);
    if (QDir::isAbsolutePath(trimmed) && !trimmed.startsWith(u':')) {
        if (!reference.startsWith(QStringLiteral("file:")))
            Broken("an absolute target is not its own file URL", reference);
        return 0;
    }
    if (!read.scheme().isEmpty() || read.hasQuery() || read.hasFragment())
        Broken("the reference reads as an address of another kind", reference);
    if (Climbs(base) || Climbs(trimmed) || base.startsWith(u':') || trimmed.startsWith(u':'))
        return 0;

    // both below one folder, which a browser's page address stands for: the reference read
    // against the base's folder is the target
    const QString root = QStringLiteral("/root-of-both/");
    QString folder = QDir::cleanPath(root + base.left(base.lastIndexOf(u'/') + 1));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QUrl resolved = QUrl::fromLocalFile(folder).resolved(read);
    QString expected = QDir::cleanPath(root + trimmed);
    if (trimmed.endsWith(u'/') && !expected.endsWith(u'/'))
        expected += u'/';
    const QString got = resolved.toLocalFile();
    if (got != expected && QDir::cleanPath(got) != QDir::cleanPath(expected))
        Broken("the reference names another file",
               base + QStringLiteral(" -> ") + target + QStringLiteral(" = ") + reference);
    return 0;
}
