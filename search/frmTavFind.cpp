/*
 * Runs a search in the active document and holds the search's settings in the shared FindState,
 * App().find. The constructor first puts the widgets and that state at the same starting values
 * and connects the handlers last, so set-up triggers none of them. Each change of the text asks
 * for a fresh search and decides whether Find can be pressed; a press stores the text, searches,
 * then updates the history. The s_loaded pointer follows construction and destruction, so a hidden
 * dialog still counts as loaded.
 */
#include "search/frmTavFind.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/ModInitWeb.h"
#include "search/SearchDialogs.h"
#include "search/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tav {

// The most recently constructed dialog, or null. It does not own the dialog.
static frmTavFind *s_loaded = nullptr;

// The Replace and disk replace dialogs use the same name, so texts searched for in one are offered
// in the others.
static const QString FindHistory = QStringLiteral("Find.Tav");

frmTavFind::frmTavFind(QWidget *parent)
    : QDialog(parent), Frame3(new QGroupBox(this)), CFind(new QComboBox(Frame3)),
      chkCase(new QCheckBox(this)), chkWholeWord(new QCheckBox(this)),
      Frame1(new QGroupBox(this)), optDirection{new QRadioButton(Frame1), new QRadioButton(Frame1)},
      cmdFind(new QPushButton(this)), cmdReplace(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    s_loaded = this;
    setObjectName(QStringLiteral("frmTavFind"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    CFind->setObjectName(QStringLiteral("CFind"));
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optDirection[0]->setObjectName(QStringLiteral("optDirection0"));
    optDirection[1]->setObjectName(QStringLiteral("optDirection1"));
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    PrepareHistoryCombo(*CFind);
    optDirection[1]->setChecked(true);
    BuildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    LoadSortedHistory(*CFind, FindHistory);
    FindState &state = App().find;
    // Set by hand to match the Down button checked above: the option handlers are connected
    // further down, so that check did not reach the state.
    state.gFindDirection = 1;
    state.gFindMatchCase = 0;
    state.gFindWholeWord = 0;
    SetCaptions();
    // Off whatever the history left in the box, because the text handler is not connected yet; the
    // first change of text decides.
    cmdFind->setEnabled(false);
    const frmTavDocument *document = ActiveDocument();
    // Decided once, for the document that is active now; no document or a read-only one leaves
    // Replace off.
    cmdReplace->setEnabled(document && !document->Texte->Locked());
    FixSearchDialogSize(*this, 5160, 2055);
    new DefaultPointerWhileShown(*this);

    OnSearchTextChange(*CFind, *this, [this] { FindTextChanged(); });
    ConnectSearchOptions(*this, *chkCase, *chkWholeWord, optDirection);
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFindClick(); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] {
        // Must be set before reject(): Cancel ends with the same dialog result, and this flag is
        // what tells the two apart.
        m_replaceChosen = true;
        reject();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
}

frmTavFind::~frmTavFind()
{
    // If a newer dialog has registered itself meanwhile, its pointer has to stay.
    if (s_loaded == this)
        s_loaded = nullptr;
}

frmTavFind *frmTavFind::Loaded()
{
    return s_loaded;
}

void frmTavFind::SetCaptions()
{
    SetSearchCaptions({{this, u"FindDialogCaption"},
                       {Frame3, u"FindFindWhat"},
                       {chkCase, u"FindMatchCase"},
                       {chkWholeWord, u"FindWholeWord"},
                       {Frame1, u"SearchDirection"},
                       {optDirection[0], u"FindUp"},
                       {optDirection[1], u"FindDown"},
                       {cmdFind, u"FindFindButton"},
                       {cmdReplace, u"FindReplaceButton"},
                       {cmdCancel, u"FindCancelButton"}});
}

void frmTavFind::BuildLayout()
{
    FillFrame(*Frame3, {CFind}, false);
    FillFrame(*Frame1, {optDirection[0], optDirection[1]}, true);

    auto *options = new QVBoxLayout;
    options->addWidget(chkCase);
    options->addWidget(chkWholeWord);

    auto *middle = new QHBoxLayout;
    middle->addLayout(options);
    middle->addStretch();
    middle->addWidget(Frame1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdCancel);
    // Enter in the search box searches
    cmdFind->setDefault(true);
    // In a QDialog, push buttons are auto-default unless told otherwise, and one that has the
    // focus takes Enter over from the default button.
    cmdReplace->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(Frame3);
    layout->addLayout(middle);
    layout->addLayout(buttons);
}

void frmTavFind::FindTextChanged()
{
    // Set even when the box becomes empty, so the next search does not carry on from one for
    // another text.
    App().find.gFindRestart = true;
    cmdFind->setEnabled(!CFind->currentText().isEmpty());
}

void frmTavFind::ShowHit()
{
    cmdFind->setText(Texts().TextIn(u"SearchFindNextCaption", App().gLangue));
}

void frmTavFind::cmdFindClick()
{
    // Stored first, because the search is handed just the text box and not what to look for.
    App().find.gFindText = CFind->currentText();
    if (frmTavDocument *document = ActiveDocument())
        FindTextInDocument(*document->Texte);
    AddToSortedHistory(*CFind, FindHistory);
}

void frmTavFind::cmdCancelClick()
{
    KeepSearchTextAndCase(*CFind, *chkCase);
    reject();
}

void frmTavFind::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel, which keeps the typed text; the window's close button does not
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own handling of Escape would go straight to reject() and skip keeping the text
        // and case.
        cmdCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTavFind::showEvent(QShowEvent *event)
{
    // Centres the dialog again at each show. On an available area of 1920 by 1040 at the origin,
    // the centre is (959, 519); a dialog of 344 by 137 has its centre at (171, 68), so it moves to
    // (788, 451).
    QDialog::showEvent(event);
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace tav
