/*
 * Replaces text in open documents, either the current selection or every occurrence, in the active
 * document or in all of them. The widgets feed the shared FindState, which carries the texts, the
 * options and the running count to the search functions. UpdateReplaceButtons decides what may be
 * pressed after a change of text or scope, while ShowHit switches the replacing controls on after
 * a hit. A changed document gets an undo snapshot before the change and its undo flags after it.
 * During Replace All the buttons are off, and Escape does nothing because it follows the Cancel
 * button.
 */
#include "search/frmTavReplace.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/FileProgress.h"
#include "documents/TextServices.h"
#include "documents/TypingRules.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/ModInitWeb.h"
#include "search/SearchDialogs.h"
#include "search/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tav {

static frmTavReplace *s_loaded = nullptr;

// Shared with the Find and disk replace dialogs; the replacement texts have a list of their own.
static const QString FindHistory = QStringLiteral("Find.Tav");
static const QString ReplaceHistory = QStringLiteral("Replace.Tav");

// Null counts as not editable, so the result of ActiveDocument() can be passed unchecked.
static bool Editable(const frmTavDocument *document)
{
    return document && !document->Texte->Locked();
}

// Each pair of radio buttons has its own frame as parent. Qt makes radio buttons exclusive among
// siblings, so choosing a direction leaves the scope alone.
frmTavReplace::frmTavReplace(QWidget *parent)
    : QDialog(parent), Frame3(new QGroupBox(this)), CFind(new QComboBox(Frame3)),
      Frame4(new QGroupBox(this)), CReplace(new QComboBox(Frame4)), chkCase(new QCheckBox(this)),
      chkWholeWord(new QCheckBox(this)),
      Frame1(new QGroupBox(this)), optDirection{new QRadioButton(Frame1), new QRadioButton(Frame1)},
      Frame5(new QGroupBox(this)), SearchDoc{new QRadioButton(Frame5), new QRadioButton(Frame5)},
      cmdFind(new QPushButton(this)), cmdReplace(new QPushButton(this)),
      cmdReplaceAll(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    s_loaded = this;
    setObjectName(QStringLiteral("frmTavReplace"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    CFind->setObjectName(QStringLiteral("CFind"));
    Frame4->setObjectName(QStringLiteral("Frame4"));
    CReplace->setObjectName(QStringLiteral("CReplace"));
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optDirection[0]->setObjectName(QStringLiteral("optDirection0"));
    optDirection[1]->setObjectName(QStringLiteral("optDirection1"));
    Frame5->setObjectName(QStringLiteral("Frame5"));
    SearchDoc[0]->setObjectName(QStringLiteral("SearchDoc0"));
    SearchDoc[1]->setObjectName(QStringLiteral("SearchDoc1"));
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdReplaceAll->setObjectName(QStringLiteral("cmdReplaceAll"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    PrepareHistoryCombo(*CFind);
    PrepareHistoryCombo(*CReplace);
    optDirection[1]->setChecked(true);
    SearchDoc[0]->setChecked(true);
    BuildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    LoadSortedHistory(*CFind, FindHistory);
    LoadSortedHistory(*CReplace, ReplaceHistory);
    FindState &state = App().find;
    state.gFindDirection = 1;
    // Stays set for the life of the dialog, and the destructor clears it; merely hiding the dialog
    // does not.
    state.gReplaceActive = 1;
    state.gFindMatchCase = 0;
    state.gFindWholeWord = 0;
    SetCaptions();
    // These three stay off until the first change of text or scope, as UpdateReplaceButtons is
    // connected only below.
    cmdFind->setEnabled(false);
    cmdReplace->setEnabled(false);
    cmdReplaceAll->setEnabled(false);
    // With one document open, "all documents" would mean the same as the active one. The number is
    // looked at here once, not while the dialog stays open.
    SearchDoc[1]->setEnabled(App().gDocCount > 1);
    FixSearchDialogSize(*this, 6720, 3225);
    new DefaultPointerWhileShown(*this);
    // Keys go to the line edit that has the focus and not to the dialog, so the filter sits there.
    // A combo box has a line edit only while it is editable, so this must come after CReplace has
    // been prepared.
    CReplace->lineEdit()->installEventFilter(this);

    const auto findTextChanged = [this] {
        App().find.gFindRestart = true;
        UpdateReplaceButtons();
    };
    OnSearchTextChange(*CFind, *this, findTextChanged);
    // A change of scope toggles both buttons, so the rule runs twice; it works everything out
    // afresh, and the last run sees the final state.
    for (QRadioButton *scope : SearchDoc)
        connect(scope, &QRadioButton::toggled, this, [this] { UpdateReplaceButtons(); });
    ConnectSearchOptions(*this, *chkCase, *chkWholeWord, optDirection);
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFindClick(); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplaceClick(); });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { cmdReplaceAllClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
}

frmTavReplace::~frmTavReplace()
{
    App().find.gReplaceActive = 0;
    // A newer dialog that has registered itself keeps its place.
    if (s_loaded == this)
        s_loaded = nullptr;
}

frmTavReplace *frmTavReplace::Loaded()
{
    return s_loaded;
}

void frmTavReplace::SetCaptions()
{
    SetSearchCaptions({{this, u"ReplaceDialogCaption"},
                       {Frame3, u"ReplaceFindWhat"},
                       {Frame4, u"ReplaceReplaceWith"},
                       {chkCase, u"ReplaceMatchCase"},
                       {chkWholeWord, u"ReplaceWholeWord"},
                       {Frame1, u"SearchDirection"},
                       {optDirection[0], u"ReplaceUp"},
                       {optDirection[1], u"ReplaceDown"},
                       {Frame5, u"ReplaceScope"},
                       {SearchDoc[0], u"ReplaceActiveDocument"},
                       {SearchDoc[1], u"ReplaceAllDocuments"},
                       {cmdFind, u"ReplaceFindButton"},
                       {cmdReplace, u"ReplaceReplaceButton"},
                       {cmdReplaceAll, u"ReplaceAllButton"},
                       {cmdCancel, u"ReplaceCancelButton"}});
}

void frmTavReplace::BuildLayout()
{
    FillFrame(*Frame3, {CFind}, false);
    FillFrame(*Frame4, {CReplace}, false);

    auto *options = new QHBoxLayout;
    options->addWidget(chkCase);
    options->addWidget(chkWholeWord);
    options->addStretch();

    FillFrame(*Frame1, {optDirection[0], optDirection[1]}, true);
    FillFrame(*Frame5, {SearchDoc[0], SearchDoc[1]}, true);
    auto *frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame5);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdReplaceAll);
    buttons->addWidget(cmdCancel);
    // Enter in the search box searches
    cmdFind->setDefault(true);
    // Otherwise whichever of these has the focus would take Enter away from Find.
    for (QPushButton *button : {cmdReplace, cmdReplaceAll, cmdCancel})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(Frame3);
    layout->addWidget(Frame4);
    layout->addLayout(options);
    layout->addLayout(frames);
    layout->addLayout(buttons);
}

// Find and Replace work on the active document, so they need a text, the active-document scope and
// a page that can be edited. Replace All needs only a text, because ReplaceAllInDocument passes
// over read-only pages by itself. With "cat" typed and all documents chosen, Find and Replace are
// off and Replace All is on.
void frmTavReplace::UpdateReplaceButtons()
{
    const bool hasText = !CFind->currentText().isEmpty();
    const bool here = hasText && SearchDoc[0]->isChecked() && Editable(ActiveDocument());
    cmdFind->setEnabled(here);
    cmdReplace->setEnabled(here);
    cmdReplaceAll->setEnabled(hasText);
}

// Switches Replace on without looking at the scope or at read-only pages; cmdReplaceClick
// therefore tests the lock itself. The next change of text or scope applies the usual rule again.
void frmTavReplace::ShowHit()
{
    Frame4->setEnabled(true);
    CReplace->setEnabled(true);
    cmdReplace->setEnabled(true);
    cmdReplaceAll->setEnabled(true);
    cmdFind->setText(Texts().TextIn(u"SearchFindNextCaption", App().gLangue));
}

// Also the first half of cmdReplaceClick when nothing is selected, so a text searched for that way
// joins the history too.
void frmTavReplace::cmdFindClick()
{
    App().find.gReplaceActive = 1;
    App().find.gFindText = CFind->currentText();
    if (frmTavDocument *document = ActiveDocument())
        FindTextInDocument(*document->Texte);
    AddToSortedHistory(*CFind, FindHistory);
}

// Replaces whatever is selected, without comparing it to the search text. With nothing selected it
// searches first, and if that leaves a selection the same click replaces it. It does not move on
// to the next occurrence.
void frmTavReplace::cmdReplaceClick()
{
    App().find.gFindText = CFind->currentText();
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    TextBox &texte = *document->Texte;
    if (texte.SelText().isEmpty())
        cmdFindClick();
    // a read-only page is never changed, whatever called the button
    if (!texte.SelText().isEmpty() && !texte.Locked()) {
        // Has to come before the text changes, or Undo would bring back the text with the
        // replacement already in it.
        TakeUndoSnapshot(*document);
        texte.setSelText(CReplace->currentText());
        document->UndoValue = CommandCode::Replace;
        // A new change can be undone, and nothing is left to redo.
        SetUndoRedoFlags(*document, true, false);
        RefreshUndoRedoCommands(*document);
    }
    // Reached even when nothing was replaced; only a missing document returns before it.
    AddToSortedHistory(*CReplace, ReplaceHistory);
}

bool frmTavReplace::ReplaceAllInDocument(frmTavDocument &document)
{
    if (document.Texte->Locked())
        return false;
    FindState &state = App().find;
    // Taken before it is known whether the text occurs at all; the undo flags below change only if
    // it does.
    TakeUndoSnapshot(document);
    state.gLoopRunning = true;
    SetProgressCaption(Texts().Text(u"ReplaceProgressCaption", {document.CompletePath}));
    // The count runs on across all documents of one Replace All, so the difference belongs to this
    // one. Going from 3 to 5 marks this document as changed; staying at 3 leaves its undo state as
    // it was.
    const qint32 before = state.gReplaceCount;
    ReplaceAllInText(*document.Texte);
    if (state.gReplaceCount > before) {
        document.UndoValue = CommandCode::Replace;
        SetUndoRedoFlags(document, true, false);
        RefreshUndoRedoCommands(document);
    }
    return true;
}

void frmTavReplace::cmdReplaceAllClick()
{
    FindState &state = App().find;
    // With Cancel off as well, keyPressEvent ignores Escape, so the dialog cannot be left that way
    // in mid-run.
    for (QPushButton *button : {cmdCancel, cmdFind, cmdReplace, cmdReplaceAll})
        button->setEnabled(false);
    state.gFindText = CFind->currentText();
    state.gReplaceText = CReplace->currentText();
    // Starts the total for this click; ReplaceAllInDocument relies on it growing from document to
    // document.
    state.gReplaceCount = 0;
    // Remembered before the run, so that the commands and the editor's list can return to the same
    // document afterwards.
    frmTavDocument *active = ActiveDocument();
    {
        // Lives for this block only, so the hourglass is gone before the result message appears.
        const HourglassPointer hourglass;
        if (SearchDoc[0]->isChecked()) {
            if (active)
                ReplaceAllInDocument(*active);
        } else {
            QList<frmTavDocument *> documents = frmTavDocument::LoadedDocuments();
            // Turns round this local list: A, B, C are worked through as C, B, A. Read-only
            // documents among them are skipped without a message.
            std::reverse(documents.begin(), documents.end());
            for (frmTavDocument *document : documents)
                ReplaceAllInDocument(*document);
            // the Undo and Repeat commands show the active document again
            if (active)
                RefreshUndoRedoCommands(*active);
        }
    }
    // The total of the whole run: 2 in one document and 0 in another is reported as 2.
    if (state.gReplaceCount < 1)
        ShowNotFound();
    else
        Utility().ShowMessage(ApplicationTitle(),
                              QString::number(state.gReplaceCount) +
                                  Texts().Text(u"ReplacedCountText"),
                              vbInformation);
    ResetProgress();
    cmdCancel->setEnabled(true);
    cmdReplaceAll->setEnabled(true);
    // After a run over all documents, or on a read-only page, Find and Replace stay off, as in
    // UpdateReplaceButtons.
    const bool here = SearchDoc[0]->isChecked() && Editable(ActiveDocument());
    cmdFind->setEnabled(here);
    cmdReplace->setEnabled(here);
    state.gFindRestart = false;
    EnableFindNext(false);
    if (active) {
        if (EditorWindow *editor = TheEditor())
            editor->SelectOpenDocumentRow(active->CompletePath);
    }
    AddToSortedHistory(*CFind, FindHistory);
    AddToSortedHistory(*CReplace, ReplaceHistory);
}

void frmTavReplace::cmdCancelClick()
{
    KeepSearchTextAndCase(*CFind, *chkCase);
    reject();
}

// Sees a key before the line edit does, and returning true keeps the plain letter from being
// inserted as well. Keys without text, such as the arrows, and keys that give more than one UTF-16
// unit pass through unchanged. Pasted text does not come this way as typed letters, so it is not
// converted.
bool frmTavReplace::eventFilter(QObject *watched, QEvent *event)
{
    // an accented letter typed into the replacement arrives there as its entity
    if (watched == CReplace->lineEdit() && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1 && IsEntityCharacter(typed[0].unicode())) {
            InsertCharacterEntity(*CReplace->lineEdit(), typed[0].unicode(), true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTavReplace::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel, which keeps the typed text; the window's close button does not
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdCancel->isEnabled())
            cmdCancelClick();
        // Returns even while Cancel is off: passing Escape on would let QDialog close the dialog
        // during a Replace All.
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tav
