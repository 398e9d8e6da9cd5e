#include "search/SearchDialogs.h"

#include "core/Twips.h"

#include <QDialog>
#include <QLayout>

namespace tav {

void FixSearchDialogSize(QDialog &dialog, int widthTwips, int heightTwips)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const QSize hint = dialog.layout() ? dialog.layout()->sizeHint() : dialog.sizeHint();
    dialog.setFixedSize(hint.expandedTo(QSize(TwipsToPixels(widthTwips),
                                              TwipsToPixels(heightTwips))));
}

} // namespace tav
