/*
 * Keeps one reversible change per document and shows it through the main window's Undo and Repeat
 * commands. The record lies in the document's own members; the captured selection sits in the
 * application state and passes from a capture to the next insertion. Order matters: the snapshot
 * has to precede the edit, and the operation code has to be stored before the flags are worked out
 * and the captions built, since both read it. Undoing clears both flags, so the two commands then
 * show as unavailable.
 */
#include "documents/UndoRecord.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/StringTable.h"
#include "documents/DocumentServices.h"
#include "documents/RepeatableCodes.h"
#include "documents/frmTavDocument.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"

#include <utility>

namespace tav {

// The string numbers of the two commands' texts: French, English.
struct CommandTexts
{
    int availableCaption[2];
    int unavailableCaption[2];
    int availableTip[2];
    int unavailableTip[2];
};
// Each pair is indexed by LanguageIndex: availableCaption {29, 220} gives string 29 in French and
// 220 in English.
static constexpr CommandTexts UndoTexts{{29, 220}, {30, 221}, {376, 380}, {378, 382}};
static constexpr CommandTexts RepeatTexts{{31, 222}, {32, 223}, {377, 381}, {379, 383}};

static int LanguageIndex()
{
    // A language value other than 1 falls to the English column, so the index stays within the
    // pairs.
    return App().gLangue == 1 ? 0 : 1;
}

static QString OperationNameOf(CommandCode code)
{
    OperationNames &names = Operations();
    // The names object keeps the code it was last given, so the name is read straight after
    // setting it.
    names.setOperationCode(CodeValue(code));
    return names.OperationName();
}

void TakeUndoSnapshot(frmTavDocument &document)
{
    document.UndoText.Track();
    document.UndoStart = document.Texte->SelStart();
    document.SelLong = document.Texte->SelLength();
    // HInitRedo and UndoValue keep their old values here; the change that follows has to set them.
    document.HInitUndo = false;
    RefreshUndoCommand(document);
}

void SetUndoRedoFlags(frmTavDocument &document, bool undo, bool redo)
{
    document.HInitUndo = undo;
    document.HInitRedo = redo && CanRepeatCode(document.UndoValue);
}

void RefreshUndoCommand(const frmTavDocument &document)
{
    EditorWindow *editor = TheEditor();
    if (!editor)
        return;
    const int lang = LanguageIndex();
    if (document.HInitUndo) {
        const QString name = OperationNameOf(document.UndoValue);
        editor->ShowUndoCommand(ResString(UndoTexts.availableCaption[lang]) + u' ' + name,
                                ResString(UndoTexts.availableTip[lang]) + u' ' + name, true);
    } else {
        editor->ShowUndoCommand(ResString(UndoTexts.unavailableCaption[lang]),
                                ResString(UndoTexts.unavailableTip[lang]), false);
    }
}

void RefreshRedoCommand(const frmTavDocument &document)
{
    EditorWindow *editor = TheEditor();
    if (!editor)
        return;
    const int lang = LanguageIndex();
    if (document.HInitRedo) {
        // Undo and Repeat always name the same operation
        const QString name = OperationNameOf(document.UndoValue);
        editor->ShowRepeatCommand(ResString(RepeatTexts.availableCaption[lang]) + u' ' + name,
                                  ResString(RepeatTexts.availableTip[lang]) + u' ' + name, true);
    } else {
        editor->ShowRepeatCommand(ResString(RepeatTexts.unavailableCaption[lang]),
                                  ResString(RepeatTexts.unavailableTip[lang]), false);
    }
}

void RefreshUndoRedoCommands(const frmTavDocument &document)
{
    RefreshRedoCommand(document);
    RefreshUndoCommand(document);
}

void ShowUndoRedoUnavailable()
{
    EditorWindow *editor = TheEditor();
    if (!editor)
        return;
    // Reads no document, so it can run when none is left.
    const int lang = LanguageIndex();
    editor->ShowUndoCommand(ResString(UndoTexts.unavailableCaption[lang]),
                            ResString(UndoTexts.unavailableTip[lang]), false);
    editor->ShowRepeatCommand(ResString(RepeatTexts.unavailableCaption[lang]),
                              ResString(RepeatTexts.unavailableTip[lang]), false);
}

void UndoLastChange(frmTavDocument &document)
{
    // Putting the old text back is a change of the page even when it was already there.
    if (!document.UndoText.Restore())
        document.TexteChange();
    // Start and length were measured in the old text, so they are applied after it is back.
    document.Texte->setSelStart(document.UndoStart);
    document.Texte->setSelLength(document.SelLong);
    UpdateCommandStates();
    // The steps above can fire TexteSelChange, which refreshes from the old flags; the refresh
    // below shows the cleared ones.
    SetUndoRedoFlags(document, false, false);
    RefreshUndoRedoCommands(document);
}

void RepeatCommandOnActiveDocument()
{
    EditorWindow *editor = TheEditor();
    if (!editor)
        return;
    if (QWidget *form = editor->ActiveForm())
        editor->RepeatLastCommand(*form);
}

void CaptureSelectedText(const QPlainTextEdit &textBox)
{
    // A plain assignment: an earlier capture that was not used is lost.
    App().documents.gCapturedSelection = SelectedPlainText(textBox);
}

void InsertTextWithUndo(frmTavDocument &document, const QString &text, CommandCode code,
                        bool captureNow, bool undo, bool redo)
{
    // Without captureNow, a selection captured earlier is used if there is one.
    if (captureNow)
        CaptureSelectedText(*document.Texte);
    TakeUndoSnapshot(document);
    // a capture serves one insertion, so a selection of another document never comes back
    const QString captured = std::exchange(App().documents.gCapturedSelection, QString());
    // With "abc" captured and "!" as text the selection becomes "abc!"; without a capture it
    // becomes "!".
    document.Texte->setSelText(captured + text);
    document.UndoValue = code;
    SetUndoRedoFlags(document, undo, redo);
    RefreshUndoRedoCommands(document);
}

} // namespace tav
