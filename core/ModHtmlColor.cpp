/*
 * Replaces whatever flags the caller set with CCRGBInit alone before the dialog is shown.
 */
#include "core/ModHtmlColor.h"

#include "platform/CommonDialogs.h"
#include "platform/Platform.h"

namespace tav {

qint32 ShowColorDialog(CommonDialog &dialog, QWidget *owner)
{
    dialog.Flags = cdl::CCRGBInit;
    if (!Dialogs().ShowColor(dialog, owner))
        return -1;
    return dialog.Color;
}

} // namespace tav
