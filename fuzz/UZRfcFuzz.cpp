// The HTML-data control on any text: content types by name (also of a dropped file's URL),
// addresses and their scheme prefixes, colours and character entities.
#include "fuzz/FuzzSupport.h"
#include "platform/UZRfc.h"

#include <QUrl>

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const UZRfc rfc;
    const QByteArray bytes = Bytes(data, size);
    for (const QString &text : Texts(bytes)) {
        rfc.ContentType(text);
        const QUrl dropped = QUrl::fromEncoded(text.toUtf8());
        if (dropped.isLocalFile())
            rfc.ContentType(dropped.toLocalFile());

        rfc.IsUrl(text);
        QString address = text;
        const QString stripped = rfc.StripProtocol(address);
        if (!text.endsWith(stripped))
            Broken("the address without its prefix is not the end of the address", text);

        const QString html = rfc.ColorToHtml(text);
        if (!html.isEmpty() &&
            rfc.ColorToHtml(QString::number(rfc.ColorFromHtml(html))) != html)
            Broken("a colour does not come back from its HTML text", text);
        rfc.ColorFromName(text);
        rfc.ColorFromHtml(text);
    }
    if (size >= 4) {
        int code = 0;
        for (int i = 0; i < 4; ++i)
            code = int(unsigned(code) << 8 | data[i]);
        rfc.CharToEntity(code);
    }
    return 0;
}
