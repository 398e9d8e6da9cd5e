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

QtClipboard::QtClipboard()
{
    if (QClipboard *board = Board())
        m_watch =
            QObject::connect(board, &QClipboard::dataChanged, board, [this] { m_hasText.reset(); });
}

QtClipboard::~QtClipboard()
{
    QObject::disconnect(m_watch);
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
    if (m_hasText)
        return *m_hasText;
    QClipboard *board = Board();
    if (!board)
        return false;
    const QMimeData *data = board->mimeData();
    m_hasText = data && data->hasText();
    return *m_hasText;
}

} // namespace tav
