/*
 * Scales both coordinates of a point by fifteen, in place.
 */
#include "core/Twips.h"

namespace tav {

void PixelsToTwips(qint32 &x, qint32 &y)
{
    x = PixelsToTwips(x);
    y = PixelsToTwips(y);
}

} // namespace tav
