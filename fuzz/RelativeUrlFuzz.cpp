// RelativeUrl on any two paths: between two absolute paths the reference, read by a browser
// against the page's own address, names the target file again.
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

    if (!base.startsWith(u'/') || !trimmed.startsWith(u'/'))
        return 0;
    // a browser resolves it against the page's address, that is against the folder the page
    // lies in (the base up to its last "/")
    QString page = QDir::cleanPath(base.left(base.lastIndexOf(u'/') + 1));
    if (!page.endsWith(u'/'))
        page += u'/';
    const QUrl resolved = QUrl::fromLocalFile(page).resolved(read);
    QString path = QDir::cleanPath(trimmed);
    if (trimmed.endsWith(u'/') && !path.endsWith(u'/'))
        path += u'/';
    // "/.." is the root itself, which cleanPath leaves standing and a browser removes
    const QString expected =
        QUrl::fromLocalFile(page).resolved(QUrl::fromLocalFile(path)).toLocalFile();
    if (resolved.toLocalFile() != expected)
        Broken("the reference names another file",
               base + QStringLiteral(" -> ") + target + QStringLiteral(" = ") + reference);
    return 0;
}
