#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/EngineIndexMaps.h"

#include <QStatusBar>

#include <utility>

namespace tav {

namespace {

// The document an engine has just inserted into: the active one (the engines are bound to it).
frmTavDocument *InsertedDocument(const frmTavEditor &editor)
{
    return qobject_cast<frmTavDocument *>(editor.ActiveForm());
}

// The file the page of that text box is saved in; empty while it has none.
QString SavedPageOf(const QPlainTextEdit *box)
{
    for (const frmTavDocument *document : frmTavDocument::LoadedDocuments())
        if (document->Texte == box)
            return document->FileInto ? document->CompletePath : QString();
    return {};
}

void StoreSnapshot(frmTavDocument &document, const QString &oldText, int oldSelStart,
                   int oldSelLength, bool tracked)
{
    // the record started just before the insertion holds that text already, at the cost of the
    // change alone (the engine then sends no copy of the page)
    if (!tracked || !document.UndoText.TracksChanges() || !oldText.isNull())
        document.UndoText = oldText;
    document.UndoStart = oldSelStart;
    document.SelLong = oldSelLength;
}

} // namespace

void frmTavEditor::RecordEngineInsertion(EngineEvent event, int index, const QString &oldText,
                                         int oldSelStart, int oldSelLength)
{
    // the project-properties dialog uses the HTML engine's style editor for itself
    if (event == EngineEvent::HtmlTag && !App().project.gEngineOwner.isEmpty())
        return;
    frmTavDocument *document = InsertedDocument(*this);
    if (!document)
        return;
    StoreSnapshot(*document, oldText, oldSelStart, oldSelLength,
                  std::exchange(m_engineTracked, false));
    bool repeat = RepeatOfUnmappedItem(event);
    if (const std::optional<EngineRecord> record = RecordOfEngineItem(event, index)) {
        document->UndoValue = record->code;
        repeat = record->repeat;
    }
    SetUndoRedoFlags(*document, true, repeat);
    RefreshUndoRedoCommands(*document);
}

void frmTavEditor::RecordScriptPadInsertion(const QString &oldText, int oldSelStart,
                                            int oldSelLength)
{
    if (!App().project.gEngineOwner.isEmpty())
        return;
    frmTavDocument *document = InsertedDocument(*this);
    if (!document)
        return;
    StoreSnapshot(*document, oldText, oldSelStart, oldSelLength,
                  std::exchange(m_engineTracked, false));
    document->UndoValue = ScriptPadCode;
    SetUndoRedoFlags(*document, true, true);
    RefreshUndoRedoCommands(*document);
}

void frmTavEditor::TrackEngineInsertion(InsertionEngine *engine, QPlainTextEdit *box,
                                        bool *textKept)
{
    m_engineTracked = false;
    const bool unrecorded = (engine == HtmlCtl.data() || engine == ScrCtl.data()) &&
                            !App().project.gEngineOwner.isEmpty();
    frmTavDocument *document = InsertedDocument(*this);
    if (unrecorded || !document || document->Texte != box)
        return;
    document->UndoText.Track();
    m_engineTracked = true;
    *textKept = true;
}

void frmTavEditor::ConnectEngineEvents()
{
    for (InsertionEngine *engine : std::initializer_list<InsertionEngine *>{
             HtmlCtl, AttrsCtl, JsCtl, VbsCtl, AspCtl, SsiCtl, CfmCtl, NetNavCtl, HomCtl, ScrCtl}) {
        if (engine)
            connect(engine, &InsertionEngine::insertionStarting, this,
                    [this, engine](QPlainTextEdit *box, bool *textKept) {
                        TrackEngineInsertion(engine, box, textKept);
                    });
    }
    // the engines refer a picked file from the page's own file, which outside a project they
    // learn here, at the moment they need it; what they have to say goes to the status bar
    for (ProjectInsertionEngine *engine : std::initializer_list<ProjectInsertionEngine *>{
             HtmlCtl, AttrsCtl, VbsCtl, AspCtl, SsiCtl, CfmCtl, NetNavCtl, HomCtl, ScrCtl}) {
        if (!engine)
            continue;
        engine->setSavedPageSource(&SavedPageOf);
        connect(engine, &ProjectInsertionEngine::statusNote, this,
                [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    }
    // an engine that does not exist records nothing
    auto record = [this](auto *engine, auto signal, EngineEvent event) {
        if (!engine)
            return;
        connect(engine, signal, this,
                [this, event](int index, const QString &oldText, int start, int length) {
                    RecordEngineInsertion(event, index, oldText, start, length);
                });
    };
    record(HtmlCtl.data(), &HtmlEngine::htmTagInsert, EngineEvent::HtmlTag);
    record(AttrsCtl.data(), &AttributeEngine::htmAttrInsert, EngineEvent::Attribute);
    record(JsCtl.data(), &JavaScriptEngine::jscTagInsert, EngineEvent::JavaScriptTag);
    record(VbsCtl.data(), &VbScriptEngine::vbsTagInsert, EngineEvent::VbScriptTag);
    record(AspCtl.data(), &AspEngine::aspTagInsert, EngineEvent::AspTag);
    record(SsiCtl.data(), &SsiEngine::ssiTagInsert, EngineEvent::SsiTag);
    record(CfmCtl.data(), &ColdFusionEngine::cfnTagInsert, EngineEvent::ColdFusionTag);
    record(NetNavCtl.data(), &NetscapeEngine::navTagInsert, EngineEvent::NetscapeTag);
    record(HomCtl.data(), &ObjectModelEngine::homTagInsert, EngineEvent::ObjectModelTag);
    if (ScrCtl)
        connect(ScrCtl, &ScriptPadEngine::scrTagInsert, this,
                &frmTavEditor::RecordScriptPadInsertion);
}

} // namespace tav
