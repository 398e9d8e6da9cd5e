#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace tav {

// Line breaks of a text for the text box: CR LF and a lone CR become LF, the one break
// character the text box holds.
QString NormaliseLineBreaks(const QString &text);

// The selected text of any plain text box, with "\n" for its line breaks.
QString SelectedPlainText(const QPlainTextEdit &box);
// Replaces the selection of any plain text box and leaves the caret after the new text.
void ReplaceSelection(QPlainTextEdit &box, const QString &text);

// The page of a document: a plain text box with the operations the program's commands use.
// Positions and lengths count a line break as one character. Text keeps every character as
// typed (non-breaking spaces included).
//
// The box keeps the record of the last change for the undo record: BeginChangeRecord marks the
// text as it is now, and every change after it can be read back (TextBeforeChanges) or reverted
// (RevertChanges) at the cost of the change, not of the page. The text box's document stack
// holds that record, so the widget's own undo commands, shortcuts, pastes and drops are never
// reachable: the document window routes them to the program's commands. Replace the whole text
// with setText, not setPlainText, which forgets the record (LoadText does that on purpose).
class TextBox final : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // The whole text.
    QString Text() const;
    // Replaces the text, changing only the part that differs; counts as one change. False
    // when the box already held that text.
    bool setText(const QString &text);
    // Puts a text read from a file in place, at the widget's own speed; the record of the last
    // change is lost, so the caller resets the undo record.
    void LoadText(const QString &text);
    int Length() const;

    int SelStart() const;
    // Collapses the selection at the position (clamped to the text).
    void setSelStart(int start);
    int SelLength() const;
    // Selects from SelStart over length characters (clamped to the text).
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selection; the caret ends after the new text.
    void setSelText(const QString &text);
    // Replaces the characters from start up to end.
    void ReplaceRange(int start, int end, const QString &text);

    // A locked box is read-only: the caret still moves and text can still be selected (also
    // after setReadOnly).
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked);

    // Options of Find.
    enum FindOption { WholeWord = 2, MatchCase = 4, NoHighlight = 8 };
    // Looks for what from start up to end (-1: the end of the text); selects the hit unless
    // NoHighlight is given. The position of the hit, or -1.
    int Find(const QString &what, int start = 0, int end = -1, int options = 0);
    // Extends the selection forward from its end (or backward from its start) over the
    // characters that are in chars, or with negate over those that are not.
    void Span(const QString &chars, bool forward = true, bool negate = false);

    // A paragraph longer than this many characters holds the caret still: a flashing caret
    // repaints its whole paragraph at each flash, which on a very long line keeps a processor
    // busy while the user only reads. Elsewhere the caret flashes as the desktop sets it.
    static constexpr int SteadyCaretLength = 50'000;
    // True while the caret stands in such a paragraph with the focus: it is shown, not flashing.
    bool CaretHeldStill() const { return m_steadyCaret; }

    // Right margin of the text, in twips. The screen wraps at the box's width; printing sets
    // it for the page and puts it back.
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int twips) { m_rightMargin = twips; }

    // ---- The record of the last change ----
    // From now on the changes of the text make up the record.
    void BeginChangeRecord();
    // False once the text changed in a way the record could not follow (LoadText,
    // setPlainText, clear).
    bool ChangeRecordIntact() const { return m_untrackedChanges == m_recordStart; }
    // The text as it was at BeginChangeRecord (the current text once the record is lost).
    QString TextBeforeChanges();
    // Puts the text back as it was at BeginChangeRecord; false when there was nothing to undo
    // or the record is lost (the text is then left as it is).
    bool RevertChanges();

    // ---- The ending each line break had in its file ----
    // One byte per line break, in order: 0 for a break that takes the save format's (typed in
    // the editor), any other value is the file layer's own. The blocks hold them in their user
    // states, which nothing else may use; an edit that joins two lines keeps the ending of the
    // break that stays, and the record of the last change puts the endings back with the text.
    void SetLineEnds(const QByteArray &ends);
    // Empty when no break remembers an ending of its own.
    QByteArray LineEnds();
    void ForgetLineEnds();

signals:
    // The text changed (not only its look).
    void Change();
    // The caret moved, the selection changed, or the text changed.
    void SelChange();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The widget's own paste, drop and selection paste never change the text: the program's
    // commands do.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void contentsChanged(int position, int removed, int added);
    void UpdateCaretFlash();
    // The endings as the blocks hold them now; walks the page only after an edit that made or
    // removed a block since the last walk.
    const QByteArray &CurrentLineEnds();
    void ApplyLineEnds(const QByteArray &ends);

    int m_rightMargin = 0;
    quint64 m_untrackedChanges = 0;
    quint64 m_recordStart = 0;
    // Some line break remembers an ending (until the endings are forgotten or a text is loaded).
    bool m_remembersLineEnds = false;
    // The blocks' endings as last read, while m_lineEndsCurrent; and as they were when the
    // record of the last change began.
    QByteArray m_lineEnds;
    bool m_lineEndsCurrent = false;
    QByteArray m_recordLineEnds;
    int m_blockCount = 1;
    bool m_steadyCaret = false;
};

} // namespace tav
