#include "platform/impl/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tav {

// Qt reports no failure of its own; a missing clipboard (no display connection) is the one
// case it can have, and it reads as "cannot open".
static QClipboard *Board()
{
    return QGuiApplication::clipboard();
}

ClipboardError QtClipboard::Clear()
{
    QClipboard *board = Board();
    if (!board)
        return ClipboardError::CannotEmpty;
    board->clear();
    return ClipboardError::None;
}

ClipboardError QtClipboard::SetText(const QString &text)
{
    QClipboard *board = Board();
    if (!board)
        return ClipboardError::CannotOpen;
    board->setText(text);
    return ClipboardError::None;
}

ClipboardError QtClipboard::GetText(QString &text) const
{
    QClipboard *board = Board();
    if (!board)
        return ClipboardError::CannotOpen;
    text = board->text();
    return ClipboardError::None;
}

bool QtClipboard::HasText() const
{
    QClipboard *board = Board();
    const QMimeData *data = board ? board->mimeData() : nullptr;
    return data && data->hasText();
}

} // namespace tav
