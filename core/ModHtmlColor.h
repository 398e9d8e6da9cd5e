#pragma once

#include <QtGlobal>

class QWidget;

namespace tav {

struct CommonDialog;

// Shows the colour dialog opened on dialog.Color; the chosen colour (red in the low byte), or
// -1 when the user chose none.
qint32 ShowColorDialog(CommonDialog &dialog, QWidget *owner = nullptr);

} // namespace tav
