#include "platform/InsertionEngine.h"

#include "platform/EngineCatalogue.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tav {

InsertionEngine::InsertionEngine(const QString &catalogueName, QObject *parent)
    : QObject(parent), m_catalogue(&EngineCatalogue::Named(catalogueName))
{
}

InsertionEngine::~InsertionEngine() = default;

QString InsertionEngine::ItemLabel(int item) const
{
    const EngineItem *entry = m_catalogue->find(item);
    if (!entry)
        return {};
    return m_language == 1 ? entry->french : entry->english;
}

// The box's text as the user sees it, line breaks as '\n'; unlike toPlainText() it keeps
// non-breaking spaces, so an undo gives back exactly what was there.
static QString TextOf(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

bool InsertionEngine::InsertItem(int item)
{
    QPlainTextEdit *box = m_target.data();
    const EngineItem *entry = m_catalogue->find(item);
    if (!box || !entry)
        return false;

    QTextCursor cursor = box->textCursor();
    const int selStart = cursor.selectionStart();
    const int selEnd = cursor.selectionEnd();
    const QString oldText = TextOf(*box->document());

    // The selected text stays where it is: the markup goes in around it, so a large
    // selection costs no more than a small one.
    const QStringView before = QStringView(entry->markup).left(entry->selectionAt);
    const QStringView after = QStringView(entry->markup).mid(entry->selectionAt);
    cursor.beginEditBlock();
    cursor.setPosition(selEnd);
    cursor.insertText(after.toString());
    cursor.setPosition(selStart);
    cursor.insertText(before.toString());
    cursor.endEditBlock();

    // Nothing was selected around a place for the selection: leave the caret there, ready
    // to type; otherwise after everything inserted.
    const bool caretInside = selStart == selEnd && entry->hasSelectionPlace;
    const int caret =
        caretInside ? selStart + int(before.size()) : selEnd + int(before.size() + after.size());
    cursor.setPosition(caret);
    box->setTextCursor(cursor);

    raiseInserted(item, oldText, selStart, selEnd - selStart);
    return true;
}

} // namespace tav
