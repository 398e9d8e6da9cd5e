/*
 * Keeps the one changeable application title and supplies the fixed title texts.
 */
#include "core/ApplicationTitle.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"

namespace tav {

// Filled with the start title on first use, so a read before any SetApplicationTitle gives the
// long text.
static QString &Title()
{
    static QString title = StartApplicationTitle();
    return title;
}

QString StartApplicationTitle()
{
    return QStringLiteral("Uvo.Z Tavelo Html Editor 3.3.0");
}

QString ShortApplicationTitle()
{
    return QStringLiteral("Uvo.Z Tavelo");
}

QString ApplicationTitle()
{
    return Title();
}

void SetApplicationTitle(const QString &title)
{
    Title() = title;
}

QString ProductTitle()
{
    return QStringLiteral("Tavelo") + QStringLiteral(" HTML Editor ") + Texts().VersionText();
}

} // namespace tav
