#pragma once

class QDialog;
class QSize;

namespace tav {

// The window of a search dialog: a fixed dialog border without minimise and maximise buttons,
// at least the given client size (in twips) and as large as its controls need.
void FixSearchDialogSize(QDialog &dialog, int widthTwips, int heightTwips);

} // namespace tav
