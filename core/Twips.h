#pragma once

#include <QtGlobal>

namespace tav {

// Stored sizes and positions are in twips; the screen is taken as 15 twips per logical pixel.
constexpr int TwipsPerPixel = 15;

constexpr int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// Rounds to the nearest pixel, halves away from zero.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// Converts a point from pixels to twips in place. The products are 32-bit, so points far
// beyond any screen (2,185 pixels and more) convert without overflow.
void PixelsToTwips(qint32 &x, qint32 &y);

} // namespace tav
