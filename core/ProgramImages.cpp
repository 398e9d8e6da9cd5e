/*
 * Paints the logo and the tool tiles at run time, and hands out the style's standard icons from a
 * cache. Logo and tiles are painted anew at each call, while a standard icon is kept until the
 * application's style changes. The label that shows the logo is only sized here; putting the
 * picture into it is left to the caller.
 */
#include "core/ProgramImages.h"

#include "core/Twips.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace tav {

QPixmap ProgramLogo()
{
    QPixmap logo(272, 72);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, logo.width(), 0);
    back.setColorAt(0, QColor(0x80, 0, 0));
    back.setColorAt(1, QColor(0x20, 0x30, 0x70));
    p.fillRect(logo.rect(), back);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(44);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("Tavelo"));
    return logo;
}

QIcon ToolIcon(const QString &key)
{
    QString initials;
    for (const QChar c : key) {
        // Only the first two capitals count: "HtmlEdit" gives "HE". A key without capitals falls
        // back to its first letter, so "spider" would give "S".
        if (c.isUpper() && initials.size() < 2)
            initials += c;
    }
    if (initials.isEmpty())
        initials = key.left(1).toUpper();
    // The hash is taken without a seed, so a key keeps its hue from run to run; the remainder
    // stays within 0 to 359, the hues fromHsv accepts.
    const int hue = int(qHash(key) % 360u);

    QPixmap tile(16, 16);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv(hue, 160, 170));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(initials.size() > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(tile.rect(), Qt::AlignCenter, initials);
    p.end();
    return QIcon(tile);
}

void StyleLogoAndTitle(QLabel &logo, QLabel &title)
{
    logo.setScaledContents(true);
    // 2040 to 540 is the same proportion as the logo's 272 to 72, so scaling the contents does not
    // distort it.
    logo.setFixedSize(2040 / TwipsPerPixel, 540 / TwipsPerPixel);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    font.setItalic(true);
    title.setFont(font);
    title.setAlignment(Qt::AlignCenter);
    QPalette darkRed = title.palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    title.setPalette(darkRed);
}

QIcon StandardIcon(QStyle::StandardPixmap which)
{
    static QHash<int, QIcon> icons;
    static QPointer<QStyle> madeBy;
    QStyle *style = QApplication::style();
    // The QPointer turns null when its style is destroyed, so a new style at the same address is
    // not taken for the old one.
    if (madeBy != style) {
        icons.clear();
        madeBy = style;
    }
    auto icon = icons.constFind(int(which));
    if (icon == icons.cend())
        icon = icons.insert(int(which), style ? style->standardIcon(which) : QIcon());
    return *icon;
}

} // namespace tav
