/*
 * Runs the window of one open page, from its entry in the list of loaded documents to the save
 * question and the clean-up at closing. Its event filter sees keys, input-method text and mouse
 * presses before the text box does and decides whether the box handles them too. Typed text gets
 * its undo snapshot, code and flags before the page changes, because the box's signals refresh the
 * commands from them. Those signals also drive the modified mark and the line panel. CompletePath
 * is the key under which the main window's list row is marked, selected and removed.
 */
#include "documents/frmTavDocument.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/Twips.h"
#include "documents/DocumentServices.h"
#include "documents/EditCommands.h"
#include "documents/TextServices.h"
#include "documents/TypingRules.h"
#include "documents/UndoRecord.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace tav {

// Built on first use. The constructor appends, which keeps the oldest document first; Unload and
// the destructor remove.
static QList<frmTavDocument *> &Loaded()
{
    static QList<frmTavDocument *> documents;
    return documents;
}

QList<frmTavDocument *> frmTavDocument::LoadedDocuments()
{
    // Callers get a copy of the list, so closing documents while walking through it does not
    // disturb the walk.
    return Loaded();
}

// Two untitled documents must never share a key: the smallest number that no loaded document
// uses.
static QString FreeUntitledName()
{
    // With WebPage1 and WebPage3 loaded the result is WebPage2. The search ends because the list
    // is finite, and a name is free again once its document has left the list.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("WebPage%1").arg(n);
        bool used = false;
        for (const frmTavDocument *doc : Loaded())
            used = used || doc->CompletePath == name;
        if (!used)
            return name;
    }
}

static QString ModifiedMark()
{
    return App().gLangue == 1 ? QStringLiteral("Modifié") : QStringLiteral("Modified");
}

static QString CurrentLineTip()
{
    return App().gLangue == 1 ? QStringLiteral("Ligne Courante") : QStringLiteral("Current Line");
}

frmTavDocument *AsDocument(QWidget *window)
{
    // Inside the area a document is wrapped in a sub-window, so that is opened first. A null
    // window passes through both casts and gives null.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window))
        window = sub->widget();
    return qobject_cast<frmTavDocument *>(window);
}

frmTavDocument *ActiveDocument()
{
    EditorWindow *editor = TheEditor();
    return editor ? AsDocument(editor->ActiveForm()) : nullptr;
}

void ApplyEditorFont(frmTavDocument &document)
{
    const GeneralSettings &s = App().settings;
    // Starts from the font in use, so an empty name or a size of zero or less in the settings
    // leaves that property unchanged.
    QFont font = document.Texte->font();
    if (!s.gFontName.isEmpty())
        font.setFamily(s.gFontName);
    if (s.gFontSize > 0)
        font.setPointSizeF(s.gFontSize);
    font.setBold(s.gFontBold);
    font.setItalic(s.gFontItalic);
    document.Texte->setFont(font);
    if (!s.gFontName.isEmpty()) {
        QFont barFont = document.StatusDocBar->font();
        barFont.setFamily(s.gFontName);
        document.StatusDocBar->setFont(barFont);
    }
}

// Members are initialised in the order of their declaration. Texte is declared before UndoText, so
// the box exists when UndoText takes its reference; moving the declarations would break this.
frmTavDocument::frmTavDocument(QWidget *parent)
    : QWidget(parent), Texte(new TextBox(this)), StatusDocBar(new DocumentStatusBar(this)),
      UndoText(*Texte)
{
    Texte->setObjectName(QStringLiteral("Texte"));
    StatusDocBar->setObjectName(QStringLiteral("StatusDocBar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Texte, 1);
    layout->addWidget(StatusDocBar);

    ApplyEditorFont(*this);
    // The name is chosen before this window joins the list, so the search compares it with the
    // other documents alone.
    setWindowTitle(FreeUntitledName());
    CompletePath = windowTitle();
    FileWithoutPath = windowTitle();
    Loaded().append(this);
    if (EditorWindow *editor = TheEditor())
        editor->BindEnginesToActiveDocument();
    StatusDocBar->Panels(1)->setToolTip(CurrentLineTip());

    // Keys and input-method events arrive at the box, mouse events at its viewport, so the filter
    // has to sit on both.
    Texte->installEventFilter(this);
    Texte->viewport()->installEventFilter(this);
    // Connected after the set-up above, so that nothing done there counts as a change of the page.
    connect(Texte, &TextBox::Change, this, &frmTavDocument::TexteChange);
    connect(Texte, &TextBox::SelChange, this, &frmTavDocument::TexteSelChange);
    connect(StatusDocBar, &DocumentStatusBar::Click, this, [this] { Texte->setFocus(); });
}

frmTavDocument::~frmTavDocument()
{
    // Covers a window destroyed without being closed; after Unload the entry is already gone and
    // this does nothing.
    Loaded().removeOne(this);
}

// ---- Load, activation, size ------------------------------------------------------------------

void frmTavDocument::Load()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (QMdiArea *area = sub ? sub->mdiArea() : nullptr) {
        // A document window opens maximised. The normal size it gets back when the user
        // restores it: three quarters of the area, never less than a usable page, centred in
        // the area's own coordinates and never past its top-left corner, so that its caption
        // stays in reach. The area maximises a new window itself while the active one is
        // maximised; its geometry is then the area's and must stay so.
        if (!sub->isMaximized()) {
            // An area of 1000 by 600 gives 750 by 450. In one of 480 by 320 the minimum of 400 by
            // 300 applies. In one of 300 by 200 that minimum is cut to the area itself, and the
            // cut does not go below 200 by 150.
            const QSize room = area->viewport()->size();
            sub->resize(QSize(qMax(room.width() * 3 / 4, 400), qMax(room.height() * 3 / 4, 300))
                            .boundedTo(room.expandedTo(QSize(200, 150))));
            // Read back with its frame, since the sub-window may not take exactly the size asked
            // for. A frame 750 wide in an area 1000 wide is placed at 125.
            const QSize size = sub->frameGeometry().size();
            sub->move(qMax(0, (room.width() - size.width()) / 2),
                      qMax(0, (room.height() - size.height()) / 2));
            // Maximised last, so that the size and place set above remain as the normal geometry.
            sub->setWindowState(sub->windowState() | Qt::WindowMaximized);
        }
    } else if (EditorWindow *editor = TheEditor(); editor && isWindow()) {
        CenterFormOverForm(editor->Frame(), *this);
    }
    Texte->setRightMargin(PixelsToTwips(Texte->width()) - 60);
}

void frmTavDocument::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Load runs at the first show, when the window already has its parent; a later show must not
    // size and place it again.
    if (!m_loaded) {
        m_loaded = true;
        Load();
    }
    WatchActivation();
}

bool frmTavDocument::event(QEvent *event)
{
    // The new parent is already set when this event arrives.
    if (event->type() == QEvent::ParentChange)
        WatchActivation();
    return QWidget::event(event);
}

// Inside the main window's area the window is activated through its sub-window.
void frmTavDocument::WatchActivation()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    // A second connection to the same area would run Activate twice for one activation.
    if (!area || area == m_watchedArea)
        return;
    // The pointer becomes null by itself when its area is destroyed, and the connection goes with
    // the area.
    if (m_watchedArea)
        disconnect(m_watchedArea, nullptr, this, nullptr);
    m_watchedArea = area;
    // The area reports activations of all its sub-windows, and null when none is active, so the
    // handler picks out its own.
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *active) {
        if (active && active->widget() == this)
            Activate();
    });
}

void frmTavDocument::Activate()
{
    EditorWindow *editor = TheEditor();
    if (editor)
        editor->BindEnginesToActiveDocument();
    UpdateCommandStates();
    RefreshUndoRedoCommands(*this);
    if (editor)
        editor->SelectOpenDocumentRow(CompletePath);
    Texte->setFocus();
}

void frmTavDocument::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QWidget *frame = window();
    // A minimised or flat window has no useful width, so the margin keeps its last value.
    if (height() == 0 || (frame && frame->isMinimized()) || isMinimized())
        return;
    Texte->setRightMargin(PixelsToTwips(width()) - 285);
}

// ---- The text -------------------------------------------------------------------------------

void frmTavDocument::TexteChange()
{
    // The text in panel 3 doubles as the memory that the row is marked: while it stands, later
    // changes leave the row alone, and emptying it lets the next change mark the row again.
    Changed = true;
    // only the first change after a read or write marks the row
    if (StatusDocBar->PanelText(3).isEmpty()) {
        StatusDocBar->setPanelText(3, ModifiedMark());
        if (EditorWindow *editor = TheEditor())
            editor->SetOpenDocumentRowGhosted(CompletePath, true);
    }
    RequestCommandStates();
}

void frmTavDocument::TexteSelChange()
{
    StatusDocBar->setPanelText(1, DocumentStatusBar::CaretLineText(CaretLineNumber(Texte)));
    // The caret also moves in a locked text, so the line panel is updated before this test; the
    // command states stay as they are.
    if (Texte->Locked())
        return;
    RequestCommandStates();
    RefreshUndoRedoCommands(*this);
}

bool frmTavDocument::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Texte) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The main window's Edit commands take these keys, not the text box.
            if (EditShortcutOf(*static_cast<QKeyEvent *>(event)) != EditShortcut::None) {
                // Left unaccepted, the key goes to Qt's shortcut handling. If no command claims it
                // there, it comes back as a KeyPress and RunEditShortcut takes it.
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
            return TexteKeyPress(*static_cast<QKeyEvent *>(event));
        case QEvent::InputMethod:
            return TexteInputMethod(*static_cast<QInputMethodEvent *>(event));
        default:
            break;
        }
    } else if (watched == Texte->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return TexteMouseDown(*static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            // no paste of the selection with the middle button
            return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A key reaches the text box: its key-down part (deletions), then its key-press part (the
// character). True when the text box must not see the key.
bool frmTavDocument::TexteKeyPress(QKeyEvent &key)
{
    const EditShortcut shortcut = EditShortcutOf(key);
    if (Texte->Locked()) {
        // A key without a character beeps once, a typed character twice, once for each part of the
        // key.
        Utility().Beep();
        if (IsTypedCharacter(key))
            Utility().Beep();
        // the caret keys still move; an edit shortcut would copy or paste behind the guard
        return shortcut != EditShortcut::None;
    }
    // Handled before any snapshot: one taken for the Undo key would overwrite the very record it
    // has to restore.
    if (shortcut != EditShortcut::None) {
        RunEditShortcut(int(shortcut));
        return true;
    }
    if (IsDeletionKey(key)) {
        // Nothing is deleted here; the box does that once the filter lets the key through. There
        // is no return either, so a key that also counts as a typed character goes on below and is
        // recorded as TypedKey.
        TakeUndoSnapshot(*this);
        UndoValue = CommandCode::Delete;
        // the Delete key cannot be repeated, like Edit > Delete
        HInitUndo = true;
        HInitRedo = false;
    }
    if (!IsTypedCharacter(key))
        return false;

    TakeUndoSnapshot(*this);
    const QString text = key.text();
    // a line break is a new line whatever the modifiers, never a line separator
    const bool lineBreak = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    bool entity = false;
    for (QChar c : text)
        entity = entity || IsEntityCharacter(c.unicode());
    // Stored before the insertion, because setSelText can fire TexteSelChange, which builds the
    // Undo caption from this code and these flags.
    UndoValue = CommandCode::TypedKey;
    SetUndoRedoFlags(*this, true, false);
    if (lineBreak)
        Texte->setSelText(QStringLiteral("\n"));
    else if (entity)
        TypeText(text);
    // A plain character gives false and is inserted by the box itself; returning true for it would
    // lose it, and false after an insertion here would enter it twice.
    return lineBreak || entity;
}

// Types the characters, the entity characters as their entities.
void frmTavDocument::TypeText(const QString &text)
{
    // The caller's one snapshot covers the whole text, so a single Undo takes back all its
    // characters. The first insertion also replaces the selection.
    for (QChar c : text) {
        if (IsEntityCharacter(c.unicode()))
            InsertCharacterEntity(*Texte, c.unicode());
        else
            Texte->setSelText(QString(c));
    }
}

// Characters from an input method (dead keys, compose, input methods) follow the typing rules.
bool frmTavDocument::TexteInputMethod(QInputMethodEvent &input)
{
    // The composition merely changed its preview: nothing is entered or replaced, so the undo
    // record stays and the box draws the preview.
    if (input.commitString().isEmpty() && input.replacementLength() == 0)
        return false;
    if (Texte->Locked()) {
        Utility().Beep();
        return true;
    }
    TakeUndoSnapshot(*this);
    const QString commit = input.commitString();
    bool entity = false;
    for (QChar c : commit)
        entity = entity || IsEntityCharacter(c.unicode());
    UndoValue = CommandCode::TypedKey;
    SetUndoRedoFlags(*this, true, false);
    if (entity) {
        if (input.replacementLength() > 0) {
            QTextCursor cursor = Texte->textCursor();
            // The start is relative to the caret: with the caret at 10, a start of -2 and a length
            // of 2, positions 8 to 10 are selected and the typed text replaces them.
            const int from = cursor.position() + input.replacementStart();
            cursor.setPosition(from);
            cursor.setPosition(from + input.replacementLength(), QTextCursor::KeepAnchor);
            Texte->setTextCursor(cursor);
        }
        TypeText(commit);
        // what is still being composed goes on as before
        QInputMethodEvent rest(input.preeditString(), input.attributes());
        // This event passes through the same filter, but it has no commit text and no replacement,
        // so the first test lets it through to the box.
        QCoreApplication::sendEvent(Texte, &rest);
    }
    // Without an entity the box enters the commit text and does any replacement itself.
    return entity;
}

// The widget's edit shortcuts run the program's commands, with the guards of their menu items.
void frmTavDocument::RunEditShortcut(int shortcut)
{
    const bool selection = Texte->SelLength() > 0;
    switch (EditShortcut(shortcut)) {
    case EditShortcut::Copy:
        if (selection)
            CopyToClipboard(*this);
        break;
    case EditShortcut::Cut:
        if (selection)
            CutToClipboard(*this);
        break;
    case EditShortcut::Paste:
        if (TheClipboard().HasText())
            PasteFromClipboard(*this);
        break;
    case EditShortcut::Undo:
        if (HInitUndo)
            UndoLastChange(*this);
        else
            Utility().Beep();
        break;
    case EditShortcut::Redo:
        // The repeat acts on the main window's active form, so it runs only while that form is
        // this document.
        if (HInitRedo && ActiveDocument() == this)
            RepeatCommandOnActiveDocument();
        else
            Utility().Beep();
        break;
    case EditShortcut::SelectAll:
        SelectAllText(*this);
        break;
    case EditShortcut::None:
        break;
    }
}

bool frmTavDocument::TexteMouseDown(QMouseEvent &mouse)
{
    // In a locked text the box still handles clicks, so text can be selected; the middle button is
    // held back.
    if (Texte->Locked())
        return mouse.button() == Qt::MiddleButton;
    Texte->setFocus();
    if (mouse.button() == Qt::MiddleButton)
        return true;
    if (mouse.button() != Qt::RightButton)
        return false;
    // Brought up to date before the menu opens. The press is then kept from the box, so the
    // selection that decides between the two menus is not changed by it.
    UpdateCommandStates();
    if (EditorWindow *editor = TheEditor()) {
        const QPoint at = mouse.globalPosition().toPoint();
        if (Texte->SelLength() > 0)
            editor->ShowStylesContextMenu(at);
        else
            editor->ShowEditContextMenu(at);
    }
    return true;
}

// ---- Closing --------------------------------------------------------------------------------

bool frmTavDocument::SaveForClose()
{
    // The template flag outranks FileInto, and a page without a file goes through SaveDocumentAs.
    // A service that is not set counts as a failed save.
    const DocumentServices &services = Services();
    auto save = IsTemplate ? services.SaveDocumentAsTemplate
                : FileInto ? services.SaveDocument
                           : services.SaveDocumentAs;
    return save && save(*this);
}

bool frmTavDocument::QueryUnload()
{
    if (Sauve || !Changed)
        return true;
    const QString question =
        IsTemplate ? Texts().Text(u"SaveTemplateQuestion")
                   : CompletePath + QStringLiteral(".\n") + Texts().Text(u"SaveChangesQuestion");
    // While the application quits there is no Cancel: any answer but Yes drops the changes.
    if (App().gQuitting) {
        const int answer =
            Utility().ShowMessage(ApplicationTitle(), question, vbYesNo | vbQuestion);
        // a save that did not happen stops the exit rather than lose the text
        if (answer == vbYes && !SaveForClose())
            return false;
        FileInto = false;
        // With the flag cleared, a second call returns true at once instead of asking again.
        Changed = false;
        return true;
    }
    const int answer =
        Utility().ShowMessage(ApplicationTitle(), question, vbYesNoCancel | vbQuestion);
    // The save's own result decides, so a failed or abandoned save keeps the window open.
    if (answer == vbYes)
        return SaveForClose();
    if (answer == vbNo) {
        Changed = false;
        return true;
    }
    // Cancel keeps the window open and the page marked as changed.
    return false;
}

void frmTavDocument::closeEvent(QCloseEvent *event)
{
    // A second close event must neither ask again nor lower the document count twice.
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

void frmTavDocument::Unload()
{
    // Set first, so that a close event arriving during the steps below is simply accepted.
    m_unloaded = true;
    // Leaves the list now rather than at destruction, which may come later, so the steps below no
    // longer find this document there.
    Loaded().removeOne(this);
    EditorWindow *editor = TheEditor();
    if (editor)
        editor->RemoveOpenDocumentRow(CompletePath);
    App().gDocCount -= 1;
    // Tested after the decrement: closing the last document takes the count from 1 to 0, and the
    // things that need an open document are shut down.
    if (App().gDocCount == 0) {
        if (editor) {
            editor->UnloadUserTags();
            editor->StopClipboardTimer();
        }
        ShowUndoRedoUnavailable();
    }
    if (editor)
        editor->BindEnginesToActiveDocument();
    UpdateDocumentCountStates();
}

} // namespace tav
