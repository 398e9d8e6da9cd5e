/*
 * Holds the single shared set of values, built on first use.
 */
#include "imagemap/ImageMapValues.h"

namespace tav {

ImageMapValues &MapValues()
{
    static ImageMapValues values;
    return values;
}

} // namespace tav
