/*
 * Edits the history files one at a time, switching between two states held by ListOpen and by
 * which controls are enabled. With no list open the file tree is live: ChooseList notes the path
 * of the selected row in OpenListPath, and OpenList reads that file into CUrlList. With a list
 * open the tree and Cancel are off, and the entry buttons change CUrlList in memory only.
 * SaveAndClose writes the entries back to OpenListPath and then, like the Close button, returns
 * through CloseWithoutChange. reject and closeEvent take a disabled cmdCancel as the sign of an
 * open list.
 */
#include "search/frmTavFilesMgr.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/HistoryLists.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentFiles.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/SearchDialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace tav {

// Built at the first call and kept for the whole run, so the reference stays valid. Each name must
// end in a four-character extension, which BuildFileList cuts off for display. The order here does
// not matter there, as the rows follow the folder listing.
const QStringList &frmTavFilesMgr::KnownLists()
{
    static const QStringList names = {"ActiveX CodeBase.Tav",
                                      "Anchors.Tav",
                                      "Applets CodeBase.Tav",
                                      "Base HRef.Tav",
                                      "BackGround Sound.Tav",
                                      "BackGround Image.Tav",
                                      "DynSrc.Tav",
                                      "Figure.Tav",
                                      "Form Action.Tav",
                                      "Form Name.Tav",
                                      "Form Error.Tav",
                                      "Frames.Tav",
                                      "Floating Frames.Tav",
                                      "HyperLink.Tav",
                                      "Image.Tav",
                                      "IsIndex.Tav",
                                      "IsIndex Action.Tav",
                                      "Label.Tav",
                                      "LowSrc.Tav",
                                      "Ole Object.Tav",
                                      "Maps.Tav",
                                      "Meta Name.Tav",
                                      "Meta Content.Tav",
                                      "Table Data.Tav",
                                      "Targets.Tav",
                                      "Updates.Tav",
                                      "Vrml.Tav",
                                      "Find.Tav",
                                      "Replace.Tav"};
    return names;
}

static QString Message(QStringView entry)
{
    return Texts().TextIn(entry, App().gLangue);
}

frmTavFilesMgr::frmTavFilesMgr(QWidget *parent)
    : QDialog(parent), TavFileList(new QTreeWidget(this)), CUrlList(new QListWidget(this)),
      CUrlText(new QLineEdit(this)), CNew(new QLineEdit(this)), cmdOpenClose(new QPushButton(this)),
      cmdClose(new QPushButton(this)), cmdCancel(new QPushButton(this)),
      cmdChange(new QPushButton(this)), cmdRemove(new QPushButton(this)),
      cmdAddNew(new QPushButton(this)), cmdClear(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmTavFilesMgr"));
    TavFileList->setColumnCount(1);
    TavFileList->setRootIsDecorated(false);
    TavFileList->setHeaderLabels({Message(u"FilesMgrFileHeader")});
    // Push buttons in a dialog are auto-default, so without this Return in CUrlText or CNew would
    // press one of them.
    for (QPushButton *button :
         {cmdOpenClose, cmdClose, cmdCancel, cmdChange, cmdRemove, cmdAddNew, cmdClear})
        button->setAutoDefault(false);
    BuildLayout();

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    ListOpen = 0;
    CUrlList->clear();
    SetSearchCaptions({{this, u"FilesMgrCaption"},
                       {cmdClose, u"FilesMgrCloseButton"},
                       {cmdCancel, u"FindCancelButton"},
                       {cmdChange, u"FilesMgrChangeButton"},
                       {cmdRemove, u"FilesMgrRemoveButton"},
                       {cmdAddNew, u"FilesMgrAddNewButton"},
                       {cmdClear, u"FilesMgrRemoveAllButton"}});
    SetOpenCloseCaption();
    // Taken once the caption is set and before any list is open: OpenList appends the list's name
    // to it and CloseWithoutChange puts it back.
    BaseCaption = windowTitle();
    // The state with no list open. cmdCancel is left out on purpose of this loop, since its being
    // enabled is what lets the dialog close.
    for (QWidget *control : {static_cast<QWidget *>(cmdOpenClose), static_cast<QWidget *>(cmdClose),
                             static_cast<QWidget *>(cmdChange), static_cast<QWidget *>(cmdRemove),
                             static_cast<QWidget *>(cmdAddNew), static_cast<QWidget *>(cmdClear),
                             static_cast<QWidget *>(CUrlText), static_cast<QWidget *>(CNew)})
        control->setEnabled(false);
    new DefaultPointerWhileShown(*this);
    // Filled before the signals are connected, so building the rows cannot choose or open a list.
    BuildFileList();

    // Mouse presses arrive at the viewport and keys at the view itself, so the tree is watched in
    // both places. CUrlList is watched for keys alone.
    TavFileList->viewport()->installEventFilter(this);
    TavFileList->installEventFilter(this);
    CUrlList->installEventFilter(this);
    // a click, a key or an accessibility action: what counts is the selection, never the current
    // row alone, which a list view makes of its first row as it fills or takes the focus
    connect(TavFileList, &QTreeWidget::itemSelectionChanged, this, [this] { ChooseList(false); });
    connect(TavFileList, &QTreeWidget::itemClicked, this, [this] { ChooseList(true); });
    connect(CUrlList, &QListWidget::itemSelectionChanged, this, [this] { SelectEntry(); });
    // SelectEntry's setText raises this as well, so selecting an entry that has text also turns
    // Change on.
    connect(CUrlText, &QLineEdit::textChanged, this,
            [this] { cmdChange->setEnabled(!CUrlText->text().isEmpty()); });
    connect(CNew, &QLineEdit::textChanged, this,
            [this] { cmdAddNew->setEnabled(!CNew->text().isEmpty()); });
    connect(cmdOpenClose, &QPushButton::clicked, this, [this] {
        // One button with two jobs, chosen by the same value that SetOpenCloseCaption uses for its
        // caption.
        if (ListOpen == 0)
            OpenList();
        else
            SaveAndClose();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { CloseWithoutChange(); });
    // Goes past the check in this class's reject, because the button can only be clicked while it
    // is enabled, which means that no list is open.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { AddNew(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { Change(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { Remove(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { RemoveAll(); });
}

void frmTavFilesMgr::BuildLayout()
{
    auto *grid = new QGridLayout(this);
    // The tree takes rows 0 to 3 of columns 0 to 2 with its three buttons in row 4. The open list
    // and its fields take columns 3 to 5.
    grid->addWidget(TavFileList, 0, 0, 4, 3);
    grid->addWidget(cmdOpenClose, 4, 0);
    grid->addWidget(cmdClose, 4, 1);
    grid->addWidget(cmdCancel, 4, 2);
    grid->addWidget(CUrlList, 0, 3, 1, 3);
    grid->addWidget(CUrlText, 1, 3, 1, 3);
    grid->addWidget(cmdChange, 2, 3);
    grid->addWidget(cmdRemove, 2, 4);
    grid->addWidget(cmdClear, 2, 5);
    grid->addWidget(CNew, 3, 3, 1, 2);
    grid->addWidget(cmdAddNew, 3, 5);
    grid->setColumnStretch(3, 1);
    // Last, as the size is worked out from the filled layout.
    FixSearchDialogSize(*this, 9000, 5000);
}

// Follows ListOpen, so that must be set before the call. The dialog grows when a caption needs
// room but does not shrink again when the shorter one returns.
void frmTavFilesMgr::SetOpenCloseCaption()
{
    cmdOpenClose->setText(Message(ListOpen ? u"FilesMgrSaveAndClose" : u"FilesMgrOpenFile"));
    // the longer caption of an open list must not be cut by the fixed size
    if (layout())
        setFixedSize(size().expandedTo(layout()->totalMinimumSize()));
}

// Shows the files of the folder whose names match a known list in any letter case; other files are
// passed over. If two files differ only in case, each gets a row with the same text, told apart by
// the path stored in it.
void frmTavFilesMgr::BuildFileList()
{
    const HourglassPointer hourglass;
    TavFileList->clear();
    // Joined with the file name as it stands below, so the setting has to end with a separator.
    const QString folder = App().settings.gDataFiles;
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.Tav")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        for (const QString &known : KnownLists()) {
            if (file.toLower() == known.toLower()) {
                // Cuts off the extension: "Find.Tav" is shown as "Find".
                const QString text = known.chopped(4);
                auto *row = new QTreeWidgetItem(TavFileList, {text});
                row->setIcon(0, icon);
                // the file's own name: on a file system that tells letter cases apart the
                // known spelling may name no file
                row->setData(0, Qt::UserRole, folder + file);
                break;
            }
        }
    }
}

bool frmTavFilesMgr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TavFileList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The press comes before itemClicked, which does not tell the modifiers, so the press
        // records whether this is a plain left click. The event is not held back and still selects
        // the row.
        m_openOnItemClick =
            mouse->button() == Qt::LeftButton &&
            !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Delete in the file tree opens the selected list. The key is used up here even if no row
        // is selected.
        if (watched == TavFileList && TavFileList->isEnabled()) {
            if (const QTreeWidgetItem *row = SelectedFileRow()) {
                OpenListPath = row->data(0, Qt::UserRole).toString();
                if (!OpenListPath.isEmpty())
                    OpenList();
            }
            return true;
        }
        // Works like the Remove button and only while that is enabled; otherwise the key is
        // swallowed without effect.
        if (watched == CUrlList) {
            if (cmdRemove->isEnabled())
                Remove();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QTreeWidgetItem *frmTavFilesMgr::SelectedFileRow() const
{
    const QList<QTreeWidgetItem *> rows = TavFileList->selectedItems();
    return rows.isEmpty() ? nullptr : rows.first();
}

QListWidgetItem *frmTavFilesMgr::SelectedEntry() const
{
    const QList<QListWidgetItem *> entries = CUrlList->selectedItems();
    return entries.isEmpty() ? nullptr : entries.first();
}

// A click on a new row calls this twice. The selection change comes first, with itemClick false,
// and stores the path and enables the button; the click then opens the list. Arrow keys raise only
// the first call, so they choose a list without opening it.
void frmTavFilesMgr::ChooseList(bool itemClick)
{
    const QTreeWidgetItem *row = SelectedFileRow();
    if (!row)
        return;
    OpenListPath = row->data(0, Qt::UserRole).toString();
    if (!OpenListPath.isEmpty())
        cmdOpenClose->setEnabled(true);
    if (itemClick && cmdOpenClose->isEnabled() && m_openOnItemClick) {
        // Cleared before opening, so that one press opens a list at most once, even if the read
        // fails.
        m_openOnItemClick = false;
        OpenList();
    }
}

// Needs OpenListPath set. CUrlText, Change and Remove are left off here: they wait for the user to
// select an entry.
void frmTavFilesMgr::OpenList()
{
    // Read before any state changes, so after a failure the dialog still has no list open and
    // another can be chosen.
    const FileRead read = ReadFileBytes(OpenListPath);
    if (!read.ok) {
        Utility().ShowMessage(ApplicationTitle(),
                              OpenListPath + QStringLiteral(".\n") + read.reason, vbExclamation);
        return;
    }
    ListOpen = 1;
    const QTreeWidgetItem *row = SelectedFileRow();
    setWindowTitle(BaseCaption + QStringLiteral(" - ") + (row ? row->text(0) : QString()));
    const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    CUrlList->clear();
    // Each item adds itself to the end of CUrlList, which owns it, so the entries keep the order
    // in which they were parsed.
    for (const QString &entry : ParseHistoryList(read.bytes))
        new QListWidgetItem(icon, entry, CUrlList);
    SetOpenCloseCaption();
    // With the tree off the user cannot move OpenListPath to another file while this one is being
    // edited.
    TavFileList->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdClose->setEnabled(true);
    CNew->setEnabled(true);
    cmdClear->setEnabled(CUrlList->count() > 0);
}

void frmTavFilesMgr::SelectEntry()
{
    const QListWidgetItem *entry = SelectedEntry();
    // Losing the selection leaves the text and the buttons as they are.
    if (!entry)
        return;
    CUrlText->setText(entry->text());
    // An empty entry can be removed but not edited.
    CUrlText->setEnabled(!entry->text().isEmpty());
    cmdRemove->setEnabled(true);
}

// The list view's whole-word search: an entry equal to the text, or beginning with it as a
// whole word, letter case aside.
bool frmTavFilesMgr::Present(const QString &text) const
{
    for (int k = 0; k < CUrlList->count(); ++k) {
        const QString entry = CUrlList->item(k)->text();
        if (!entry.startsWith(text, Qt::CaseInsensitive))
            continue;
        // For the entry "Logo.gif" the text "logo" is present, as the character after it is a dot.
        // The text "log" is not, as the letter "o" follows. The size test comes first, so that an
        // entry as long as the text is not read past its end.
        if (entry.size() == text.size() || !entry[text.size()].isLetterOrNumber())
            return true;
    }
    return false;
}

static void ShowDuplicate()
{
    Utility().ShowMessage(ApplicationTitle(), Message(u"FilesMgrDuplicateText"), vbExclamation);
}

void frmTavFilesMgr::AddNew()
{
    // what the list file cannot give back is refused; the text stays to be put right
    if (!CheckHistoryEntry(CNew->text()))
        return;
    if (!Present(CNew->text())) {
        new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogDetailedView), CNew->text(),
                            CUrlList);
    } else {
        ShowDuplicate();
    }
    // Done after a duplicate as well. Clearing the field turns cmdAddNew off through textChanged,
    // and the focus is ready for the next entry.
    CNew->clear();
    CNew->setFocus();
}

void frmTavFilesMgr::Change()
{
    QListWidgetItem *entry = SelectedEntry();
    if (!CheckHistoryEntry(CUrlText->text()))
        return;
    if (Present(CUrlText->text())) {
        ShowDuplicate();
        return;
    }
    // The text can outlast the selection; with no entry selected nothing is changed.
    if (entry)
        entry->setText(CUrlText->text());
}

static bool ConfirmRemoval()
{
    // Any answer other than vbNo lets the removal go ahead.
    return Utility().ShowMessage(ApplicationTitle(), Message(u"FilesMgrConfirmText"),
                                 vbYesNo + vbQuestion) != vbNo;
}

void frmTavFilesMgr::Remove()
{
    if (!ConfirmRemoval())
        return;
    // Deleting an item takes it out of its list, and deleting null does nothing. The field and
    // button are reset afterwards because the list may select a neighbour as the item goes, and
    // SelectEntry would then fill the field again.
    delete SelectedEntry();
    CUrlText->clear();
    cmdRemove->setEnabled(false);
}

void frmTavFilesMgr::RemoveAll()
{
    if (!ConfirmRemoval())
        return;
    // Empties the widget only. The file keeps its entries until SaveAndClose writes the empty
    // list, and Close leaves it as it was.
    CUrlList->clear();
    CUrlText->clear();
    cmdClear->setEnabled(false);
}

void frmTavFilesMgr::SaveAndClose()
{
    QStringList entries;
    for (int k = 0; k < CUrlList->count(); ++k)
        entries << CUrlList->item(k)->text();
    // written whole before it replaces the old list, so a failure loses no entry: the list
    // stays open with its entries
    QString reason;
    if (!SaveFileBytes(OpenListPath, HistoryListBytes(entries), reason)) {
        Utility().ShowMessage(ApplicationTitle(), OpenListPath + QStringLiteral(".\n") + reason,
                              vbExclamation);
        return;
    }
    // Reached only after a successful write, since this call throws away the entries in the
    // widget.
    CloseWithoutChange();
}

// Returns to the state with no list open, dropping whatever was not saved. cmdOpenClose stays
// enabled and OpenListPath keeps its value, so the same list can be opened again at once.
void frmTavFilesMgr::CloseWithoutChange()
{
    ListOpen = 0;
    // Reads ListOpen, so it has to follow the line above.
    SetOpenCloseCaption();
    setWindowTitle(BaseCaption);
    CUrlList->clear();
    TavFileList->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdClose->setEnabled(false);
    CUrlText->clear();
    CUrlText->setEnabled(false);
    CNew->clear();
    CNew->setEnabled(false);
    cmdChange->setEnabled(false);
    cmdRemove->setEnabled(false);
    cmdAddNew->setEnabled(false);
    cmdClear->setEnabled(false);
    // The tree was enabled again above; a disabled widget would not take the focus.
    TavFileList->setFocus();
}

void frmTavFilesMgr::reject()
{
    // Escape and the window frame: refused while a list is open
    if (!cmdCancel->isEnabled()) {
        Utility().ShowMessage(ApplicationTitle(), Message(u"FilesMgrMustCloseText"), vbExclamation);
        return;
    }
    QDialog::reject();
}

void frmTavFilesMgr::closeEvent(QCloseEvent *event)
{
    if (!cmdCancel->isEnabled()) {
        // An ignored close event keeps the window open.
        event->ignore();
        Utility().ShowMessage(ApplicationTitle(), Message(u"FilesMgrMustCloseText"), vbExclamation);
        // QDialog's own handler calls reject, which would show the same message a second time.
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace tav
