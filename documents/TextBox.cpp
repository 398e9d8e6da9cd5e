#include "documents/TextBox.h"

#include "documents/DocumentServices.h"

#include <QFocusEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tav {

QString NormaliseLineBreaks(const QString &text)
{
    if (!text.contains(u'\r'))
        return text;
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

static QString FromDocumentBreaks(QString text)
{
    // one pass: this runs over whole pages
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

QString SelectedPlainText(const QPlainTextEdit &box)
{
    return FromDocumentBreaks(box.textCursor().selectedText());
}

void ReplaceSelection(QPlainTextEdit &box, const QString &text)
{
    if (auto *textBox = qobject_cast<TextBox *>(&box)) {
        textBox->setSelText(text);
        return;
    }
    QTextCursor cursor = box.textCursor();
    cursor.insertText(NormaliseLineBreaks(text));
    box.setTextCursor(cursor);
}

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // File drops go to the main window; text drops are refused.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::contentsChanged);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextBox::SelChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextBox::SelChange);
    // the caret may have entered or left a very long paragraph, or the paragraph grown
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextBox::UpdateCaretFlash);
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::UpdateCaretFlash);
}

void TextBox::contentsChanged(int position, int removed, int added)
{
    if (removed == 0 && added == 0)
        return;
    // setPlainText and clear switch the stack off while they work: the record cannot
    // follow such a change.
    if (!document()->isUndoRedoEnabled())
        ++m_untrackedChanges;
    if (m_lineEndsCurrent) {
        // a block made, removed or written anew may hold another ending: read them again at
        // the next need
        const QTextBlock first = document()->findBlock(position);
        const bool addsBreak =
            added > 0 && position + added > first.position() + first.length() - 1;
        if (addsBreak || document()->blockCount() != m_blockCount)
            m_lineEndsCurrent = false;
    }
    m_blockCount = document()->blockCount();
    emit Change();
    // an edit that leaves the caret where it was (the Delete key) still counts as a move
    emit SelChange();
}

QString TextBox::Text() const
{
    // toPlainText would turn non-breaking spaces into blanks.
    return FromDocumentBreaks(document()->toRawText());
}

int TextBox::Length() const
{
    return document()->characterCount() - 1;
}

bool TextBox::setText(const QString &value)
{
    const QString text = NormaliseLineBreaks(value);
    const QString current = Text();
    const qsizetype shorter = std::min(text.size(), current.size());
    qsizetype prefix = 0;
    while (prefix < shorter && text[prefix] == current[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           text[text.size() - 1 - suffix] == current[current.size() - 1 - suffix])
        ++suffix;
    if (prefix == text.size() && prefix == current.size())
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(int(prefix));
    cursor.setPosition(int(current.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(prefix, text.size() - prefix - suffix));
    return true;
}

void TextBox::LoadText(const QString &text)
{
    setPlainText(text);
    m_remembersLineEnds = false;
    m_lineEnds.clear();
    m_recordLineEnds.clear();
}

int TextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void TextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, Length()));
    setTextCursor(cursor);
}

int TextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(length, 0), start, Length()),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextBox::SelText() const
{
    return SelectedPlainText(*this);
}

void TextBox::setSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(NormaliseLineBreaks(text));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextBox::ReplaceRange(int start, int end, const QString &text)
{
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(start, 0, Length()));
    cursor.setPosition(std::clamp(end, 0, Length()), QTextCursor::KeepAnchor);
    cursor.insertText(NormaliseLineBreaks(text));
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
}

void TextBox::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // the caret keys must still move a read-only page, however it was made read-only
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // a locked box shows the widget's own caret, which never flashes; unlocking it starts the
    // flash anew
    if (event->type() == QEvent::ReadOnlyChange)
        UpdateCaretFlash();
}

// The widget's flash timer lives in its text control, which starts it when it gets the focus and
// stops it, hiding its caret, when it loses it; each flash then repaints the caret's paragraph.
// So while the caret stands in a very long paragraph, the control is told that the focus went
// (the box itself keeps it, and keys still reach the control) and the box draws the caret,
// shown and still. The control gets the focus back as soon as the caret leaves such a
// paragraph. A read-only box never flashes: its control starts no timer.
void TextBox::UpdateCaretFlash()
{
    const bool steady =
        hasFocus() && !isReadOnly() && textCursor().block().length() > SteadyCaretLength;
    if (steady == m_steadyCaret)
        return;
    m_steadyCaret = steady;
    QFocusEvent focus(steady ? QEvent::FocusOut : QEvent::FocusIn, Qt::OtherFocusReason);
    if (steady)
        QPlainTextEdit::focusOutEvent(&focus);
    else
        QPlainTextEdit::focusInEvent(&focus);
    viewport()->update(cursorRect());
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    m_steadyCaret = false;
    QPlainTextEdit::focusInEvent(event);
    UpdateCaretFlash();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_steadyCaret) {
        m_steadyCaret = false;
        viewport()->update(cursorRect());
    }
}

// The passes over the command states that the key, the typed text or the click asked for run
// once, when it is handled, so the commands show its outcome before the next event.
static bool RunsRequestedStates(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool TextBox::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool handled = QPlainTextEdit::event(event);
    if (RunsRequestedStates(type))
        RunRequestedCommandStates();
    return handled;
}

bool TextBox::viewportEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool handled = QPlainTextEdit::viewportEvent(event);
    if (RunsRequestedStates(type))
        RunRequestedCommandStates();
    return handled;
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyPressEvent(event);
    // A key that the control takes shows its own caret until the next flash, which does not
    // come: put the caret back in the box's hands, or the two would cancel out.
    if (m_steadyCaret)
        setTextCursor(textCursor());
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!m_steadyCaret)
        return;
    const QRect caret = cursorRect();
    if (!event->rect().intersects(caret))
        return;
    // drawn the way the widget draws its own caret: the colours under it inverted
    QPainter painter(viewport());
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(caret, palette().text());
}

int TextBox::Find(const QString &what, int start, int end, int options)
{
    if (what.isEmpty())
        return -1;
    const int limit = end < 0 ? Length() : std::min(end, Length());
    const QString needle = NormaliseLineBreaks(what);
    int from = -1;
    int to = -1;
    if (!needle.contains(u'\n')) {
        QTextDocument::FindFlags flags;
        if (options & MatchCase)
            flags |= QTextDocument::FindCaseSensitively;
        if (options & WholeWord)
            flags |= QTextDocument::FindWholeWords;
        const QTextCursor hit = document()->find(needle, std::clamp(start, 0, Length()), flags);
        if (!hit.isNull()) {
            from = hit.selectionStart();
            to = hit.selectionEnd();
        }
    } else {
        const Qt::CaseSensitivity cs =
            options & MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const qsizetype at = Text().indexOf(needle, std::clamp(start, 0, Length()), cs);
        if (at >= 0) {
            from = int(at);
            to = int(at + needle.size());
        }
    }
    if (from < 0 || to > limit)
        return -1;
    if (!(options & NoHighlight)) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    return from;
}

void TextBox::Span(const QString &chars, bool forward, bool negate)
{
    QTextCursor cursor = textCursor();
    QTextDocument *doc = document();
    const auto spans = [&](int position) {
        QChar c = doc->characterAt(position);
        if (c == QChar::ParagraphSeparator)
            c = u'\n';
        return chars.contains(c) != negate;
    };
    if (forward) {
        const int anchor = cursor.selectionStart();
        int position = cursor.selectionEnd();
        while (position < Length() && spans(position))
            ++position;
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    } else {
        const int anchor = cursor.selectionEnd();
        int position = cursor.selectionStart();
        while (position > 0 && spans(position - 1))
            --position;
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
}

void TextBox::BeginChangeRecord()
{
    // Switching the stack off and on drops the previous change and lets the document
    // reclaim the text it no longer needs.
    document()->setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(true);
    m_recordStart = m_untrackedChanges;
    // the blocks the change removes or makes anew lose their states, and the document's own undo
    // brings none back: the record keeps them
    m_recordLineEnds = m_remembersLineEnds ? CurrentLineEnds() : QByteArray();
}

QString TextBox::TextBeforeChanges()
{
    QTextDocument *doc = document();
    const int steps = doc->availableUndoSteps();
    if (steps == 0 || !ChangeRecordIntact())
        return Text();
    const QTextCursor saved = textCursor();
    const int anchor = saved.anchor();
    const int position = saved.position();
    // the two passes make blocks anew, which lose their endings
    const QByteArray ends = m_remembersLineEnds ? CurrentLineEnds() : QByteArray();
    QString before;
    {
        // Back and forth again: nobody may see these two passes as changes.
        const QSignalBlocker blockDocument(doc);
        const QSignalBlocker blockBox(this);
        for (int i = 0; i < steps; ++i)
            doc->undo();
        before = Text();
        for (int i = 0; i < steps; ++i)
            doc->redo();
        QTextCursor cursor = textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    if (m_remembersLineEnds)
        ApplyLineEnds(ends);
    return before;
}

bool TextBox::RevertChanges()
{
    QTextDocument *doc = document();
    if (!ChangeRecordIntact() || !doc->isUndoAvailable())
        return false;
    while (doc->isUndoAvailable())
        doc->undo();
    doc->clearUndoRedoStacks(QTextDocument::RedoStack);
    // also after a save that let the page forget its endings: the text comes back with its own
    if (m_remembersLineEnds || !m_recordLineEnds.isEmpty()) {
        m_remembersLineEnds = !m_recordLineEnds.isEmpty();
        ApplyLineEnds(m_recordLineEnds);
    }
    return true;
}

// A block's user state is the ending of the break after it; -1, the state of a new block, is a
// break that takes the save format's.
static char EndingOf(const QTextBlock &block)
{
    const int state = block.userState();
    return state > 0 && state < 128 ? char(state) : char(0);
}

const QByteArray &TextBox::CurrentLineEnds()
{
    if (!m_lineEndsCurrent) {
        const QTextDocument *doc = document();
        m_lineEnds = QByteArray(doc->blockCount() - 1, Qt::Uninitialized);
        char *out = m_lineEnds.data();
        const QTextBlock last = doc->lastBlock();
        for (QTextBlock block = doc->begin(); block.isValid() && block != last;
             block = block.next())
            *out++ = EndingOf(block);
        m_lineEndsCurrent = true;
    }
    return m_lineEnds;
}

void TextBox::ApplyLineEnds(const QByteArray &ends)
{
    const QTextBlock last = document()->lastBlock();
    qsizetype k = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++k) {
        const char end = k < ends.size() && block != last ? ends[k] : char(0);
        if (EndingOf(block) != end)
            block.setUserState(end ? int(end) : -1);
    }
    m_lineEnds = ends;
    m_lineEnds.resize(document()->blockCount() - 1, char(0));
    m_lineEndsCurrent = true;
}

void TextBox::SetLineEnds(const QByteArray &ends)
{
    if (ends.count(char(0)) == ends.size()) {
        ForgetLineEnds();
        return;
    }
    m_remembersLineEnds = true;
    ApplyLineEnds(ends);
}

QByteArray TextBox::LineEnds()
{
    return m_remembersLineEnds ? CurrentLineEnds() : QByteArray();
}

void TextBox::ForgetLineEnds()
{
    if (!m_remembersLineEnds)
        return;
    ApplyLineEnds(QByteArray());
    m_remembersLineEnds = false;
}

bool TextBox::canInsertFromMimeData(const QMimeData * /*source*/) const
{
    return false;
}

void TextBox::insertFromMimeData(const QMimeData * /*source*/) {}

} // namespace tav
