#include "search/ModInitWeb.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/FileProgress.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/frmTavFind.h"
#include "search/frmTavFilesMgr.h"
#include "search/frmTavOpenFolder.h"
#include "search/frmTavReplace.h"
#include "search/frmTavReplaceOnDisk.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tav {

static QWidget *Owner()
{
    EditorWindow *editor = TheEditor();
    return editor ? &editor->Frame() : nullptr;
}

static QString ActiveSelection()
{
    frmTavDocument *document = ActiveDocument();
    return document ? document->Texte->SelText() : QString();
}

void ShowFindDialog()
{
    bool openReplace = false;
    {
        frmTavFind dialog(Owner());
        dialog.CFind->setEditText(ActiveSelection());
        const HourglassPointer hourglass;
        dialog.exec();
        openReplace = dialog.ReplaceChosen();
    }
    // the Find dialog is gone before the Replace dialog comes
    if (openReplace)
        ShowReplaceDialog();
}

void ShowReplaceDialog()
{
    frmTavReplace dialog(Owner());
    dialog.CFind->setEditText(ActiveSelection());
    const HourglassPointer hourglass;
    dialog.exec();
}

void ShowReplaceOnDiskDialog()
{
    const HourglassPointer hourglass;
    frmTavReplaceOnDisk dialog(Owner());
    dialog.exec();
}

void ShowOpenFolderDialog()
{
    const HourglassPointer hourglass;
    frmTavOpenFolder dialog(Owner());
    dialog.exec();
}

void ShowFilesManager()
{
    const HourglassPointer hourglass;
    frmTavFilesMgr dialog(Owner());
    dialog.exec();
}

void FindNextOrAsk()
{
    if (App().gDocCount == 0)
        return;
    if (App().find.gFindText.isEmpty()) {
        ShowFindDialog();
        return;
    }
    if (frmTavDocument *document = ActiveDocument())
        FindTextInDocument(*document->Texte);
}

void EnableFindNext(bool enabled)
{
    if (EditorWindow *editor = TheEditor()) {
        if (QAction *item = editor->ControlArrays().value(QStringLiteral("mnuEditionItem")).value(10))
            item->setEnabled(enabled);
    }
}

void ShowNotFound()
{
    Utility().ShowMessage(ApplicationTitle(),
                          Texts().Text(u"SearchNotFoundText") +
                              Utility().Quoted(App().find.gFindText),
                          vbInformation);
}

QString FindPattern(const QString &findText, bool wholeWord)
{
    return wholeWord ? u' ' + findText + u' ' : findText;
}

// The first occurrence at from or later. Without case a candidate is first found by its first
// character alone, which a plain loop does far faster than comparing folded cases everywhere.
static qsizetype IndexOf(QStringView text, QStringView pattern, qsizetype from,
                         Qt::CaseSensitivity cs)
{
    const QChar first = pattern.front();
    if (cs == Qt::CaseSensitive || first.unicode() >= 128)
        return text.indexOf(pattern, from, cs);
    const char16_t folded = first.toCaseFolded().unicode();
    const char16_t lower = first.toLower().unicode();
    const char16_t upper = first.toUpper().unicode();
    const char16_t *chars = text.utf16();
    const qsizetype last = text.size() - pattern.size();
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= last; ++i) {
        const char16_t c = chars[i];
        if (c != lower && c != upper && (c < 128 || QChar(c).toCaseFolded() != folded))
            continue;
        if (text.mid(i, pattern.size()).compare(pattern, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The text that the searches read: the document's own characters, in which a line break is
// one paragraph separator at the same position, unless the pattern itself holds a line break.
static QString SearchedText(const TextBox &textBox, QStringView pattern)
{
    return pattern.contains(u'\n') ? textBox.Text() : textBox.document()->toRawText();
}

qsizetype LocateOccurrence(QStringView text, QStringView pattern, qsizetype caret, int step,
                           bool down, Qt::CaseSensitivity cs)
{
    if (pattern.isEmpty())
        return -1;
    if (down) {
        const qsizetype from = caret + step;
        return from > text.size() ? -1 : IndexOf(text, pattern, from, cs);
    }
    return caret <= 0 ? -1 : text.lastIndexOf(pattern, caret - 1, cs);
}

void FindTextInDocument(TextBox &textBox)
{
    FindState &state = App().find;
    const int caret = textBox.SelStart();
    const int step = caret == state.gLastFoundPos && !state.gFindRestart ? 1 : 0;
    const QString pattern = FindPattern(state.gFindText, state.gFindWholeWord == 1);
    const Qt::CaseSensitivity cs =
        state.gFindMatchCase == 1 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype hit = LocateOccurrence(SearchedText(textBox, pattern), pattern, caret, step,
                                           state.gFindDirection == 1, cs);
    if (hit >= 0) {
        textBox.setSelStart(int(hit));
        textBox.setSelLength(int(pattern.size()));
        EnableFindNext(true);
        if (state.gReplaceActive == 1) {
            if (frmTavReplace *replace = frmTavReplace::Loaded())
                replace->ShowHit();
        } else if (frmTavFind *find = frmTavFind::Loaded()) {
            find->ShowHit();
        }
    } else {
        EnableFindNext(false);
        ShowNotFound();
    }
    state.gLastFoundPos = textBox.SelStart();
    state.gFindRestart = false;
}

static bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

ReplaceAllChange ReplaceAllOccurrences(QStringView text, QStringView what, bool matchCase,
                                       bool wholeWord)
{
    ReplaceAllChange change;
    if (what.isEmpty())
        return change;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype from = 0;;) {
        const qsizetype at = IndexOf(text, what, from, cs);
        if (at < 0)
            break;
        const qsizetype end = at + what.size();
        if (wholeWord && ((at > 0 && IsWordCharacter(text[at - 1])) ||
                          (end < text.size() && IsWordCharacter(text[end])))) {
            from = at + 1;
            continue;
        }
        change.positions << at;
        ++change.count;
        from = end;
    }
    return change;
}

// Each hit is replaced where it stands, from the last to the first so that the positions still
// hold, all in one edit block: the document takes them as one change and lays its text out once,
// while only the replaced characters move.
static void ApplyReplacements(TextBox &textBox, const QList<qsizetype> &positions,
                              qsizetype length, const QString &with)
{
    const QString replacement = NormaliseLineBreaks(with);
    QTextCursor cursor(textBox.document());
    cursor.beginEditBlock();
    for (auto at = positions.crbegin(); at != positions.crend(); ++at) {
        cursor.setPosition(int(*at));
        cursor.setPosition(int(*at + length), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
    }
    cursor.endEditBlock();
}

void ReplaceAllInText(TextBox &textBox)
{
    FindState &state = App().find;
    const int start = textBox.SelStart();
    textBox.setSelStart(0);
    QProgressBar *bar = FileProgressBar();
    if (bar) {
        bar->setMaximum(textBox.Length());
        bar->setValue(0);
    }
    if (state.gLoopRunning) {
        // The whole search runs on the text, and the document takes the result as one change:
        // the same text, count and caret as replacing hit by hit, at the cost of one edit.
        const ReplaceAllChange change =
            ReplaceAllOccurrences(SearchedText(textBox, state.gFindText), state.gFindText, state.gFindMatchCase == 1,
                                  state.gFindWholeWord == 1);
        if (change.count > 0)
            ApplyReplacements(textBox, change.positions, state.gFindText.size(),
                              state.gReplaceText);
        state.gReplaceCount += change.count;
        state.gLoopRunning = false;
        if (bar) {
            bar->setMaximum(textBox.Length());
            bar->setValue(bar->maximum());
        }
    }
    textBox.setSelStart(start);
}

} // namespace tav
