/*
 * Keeps the user's own tags in a modeless window and inserts the chosen one into the active
 * document. The list widget itself is the working copy: it is filled from the history file when
 * the window is built, edited in memory by the buttons, and written back in closeEvent. Every way
 * out must therefore pass through close(). One window exists at a time, held by LoadedWindow();
 * opening it again brings the existing one to the front, and after a close a new one reads the
 * file again.
 */
#include "commands/markup/frmTavUserTags.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/CommandCode.h"
#include "core/EditorWindow.h"
#include "core/HistoryLists.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

namespace tav {

namespace {

// Loading and saving both use this name; they have to agree or the edits are lost at the next
// opening.
const QString UserTagsFile = QStringLiteral("Updates.Tav");

// Returned by reference so that callers can assign it. The QPointer turns null by itself when the
// window is destroyed, for instance together with its owner.
QPointer<frmTavUserTags> &LoadedWindow()
{
    static QPointer<frmTavUserTags> window;
    return window;
}

// Any other language value keeps the English texts.
bool French()
{
    return App().gLangue == 1;
}

// The order of the list: letters compared without case first, so that "b" and "B" stand
// together; equal texts in that sense keep the order of their exact comparison.
bool SortsBefore(const QString &a, const QString &b)
{
    // "a" against "B" is settled here, and "a" comes first. "b" against "B" gives 0, so the exact
    // comparison decides and puts "B" first, its character code being lower.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b) < 0;
}

} // namespace

frmTavUserTags::frmTavUserTags(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("User-Defined Tags:"), this)),
      CUserTags(new QListWidget(this)), cmdCancel(new QPushButton(QStringLiteral("&Close"), this)),
      cmdInsert(new QPushButton(QStringLiteral("&Insert"), this)),
      cmdDelete(new QPushButton(QStringLiteral("&Remove"), this)), CTagText(new QLineEdit(this)),
      cmdChange(new QPushButton(QStringLiteral("C&hange"), this)),
      Label2(new QLabel(QStringLiteral("&New:"), this)), CNewTag(new QLineEdit(this)),
      cmdAdd(new QPushButton(QStringLiteral("&Add New"), this))
{
    setObjectName(QStringLiteral("frmTavUserTags"));
    // An accepted close destroys the window, which is why the next opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Html Updates"));
    Label1->setObjectName(QStringLiteral("Label1"));
    CUserTags->setObjectName(QStringLiteral("CUserTags"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    CTagText->setObjectName(QStringLiteral("CTagText"));
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    Label2->setObjectName(QStringLiteral("Label2"));
    CNewTag->setObjectName(QStringLiteral("CNewTag"));
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    Label2->setBuddy(CNewTag);
    Label1->setBuddy(CUserTags);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(CUserTags, 1, 0, 3, 1);
    grid->addWidget(cmdCancel, 1, 1);
    grid->addWidget(cmdInsert, 2, 1);
    grid->addWidget(cmdDelete, 3, 1, Qt::AlignTop);
    grid->addWidget(CTagText, 4, 0);
    grid->addWidget(cmdChange, 4, 1);
    grid->addWidget(Label2, 5, 0);
    grid->addWidget(CNewTag, 6, 0);
    grid->addWidget(cmdAdd, 6, 1);
    FitToContents(*this);

    // Nothing is chosen or typed yet, so only Close is usable at the start.
    cmdInsert->setEnabled(false);
    cmdDelete->setEnabled(false);
    CTagText->setEnabled(false);
    cmdChange->setEnabled(false);
    cmdAdd->setEnabled(false);
    // Buttons in a QDialog are auto-default, so without this the Enter key could press Close.
    cmdCancel->setAutoDefault(false);

    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAdd, &QPushButton::clicked, this, &frmTavUserTags::cmdAddClick);
    connect(cmdChange, &QPushButton::clicked, this, &frmTavUserTags::cmdChangeClick);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTavUserTags::cmdDeleteClick);
    connect(cmdInsert, &QPushButton::clicked, this, &frmTavUserTags::cmdInsertClick);
    // Two signals lead to one slot: the row change covers the keyboard, the click covers a row
    // that is already current. The slot only recomputes the controls, so running twice for one
    // click does no harm.
    connect(CUserTags, &QListWidget::itemClicked, this, &frmTavUserTags::CUserTagsClick);
    connect(CUserTags, &QListWidget::currentRowChanged, this, &frmTavUserTags::CUserTagsClick);
    connect(CNewTag, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdAdd->setEnabled(!text.isEmpty()); });
    // Lets eventFilter see the Delete key before the list handles it.
    CUserTags->installEventFilter(this);

    Utility().ApplyFont(*this, App().settings.gFontName);
    // AddSorted puts each entry in its place, so the order in the file does not matter.
    for (const QString &entry : LoadHistoryFile(HistoryListPath(UserTagsFile)))
        AddSorted(entry);
    if (French()) {
        setWindowTitle(QStringLiteral("Mise à jour des tags Html"));
        cmdInsert->setText(QStringLiteral("&Insérer"));
        Label1->setText(QStringLiteral("&Liste des Marqueurs:"));
        cmdDelete->setText(QStringLiteral("&Supprimer"));
        Label2->setText(QStringLiteral("&Nouveau:"));
        cmdCancel->setText(QStringLiteral("&Fermer"));
        cmdChange->setText(QStringLiteral("&Modifier"));
        cmdAdd->setText(QStringLiteral("&Ajouter"));
    }
}

frmTavUserTags::~frmTavUserTags() = default;

// The comparison is exact: "<b>" and "<B>" count as two different tags.
bool frmTavUserTags::IsDuplicate(const QString &candidate) const
{
    for (int row = 0; row < CUserTags->count(); ++row)
        if (CUserTags->item(row)->text() == candidate)
            return true;
    return false;
}

// Inserts before the first row that sorts after the text. With "a" and "c" in the list, "b" passes
// row 0, stops at row 1 and goes in there; in an empty list it becomes row 0.
void frmTavUserTags::AddSorted(const QString &text)
{
    int row = 0;
    while (row < CUserTags->count() && !SortsBefore(text, CUserTags->item(row)->text()))
        ++row;
    CUserTags->insertItem(row, text);
}

void frmTavUserTags::EnableForSelection()
{
    const QListWidgetItem *item = CUserTags->currentItem();
    // A current row may be unselected, so being current is not enough to enable the buttons.
    const bool filled = item && item->isSelected() && !item->text().isEmpty();
    cmdInsert->setEnabled(filled);
    cmdDelete->setEnabled(filled);
    cmdChange->setEnabled(filled);
}

void frmTavUserTags::cmdAddClick()
{
    const QString text = CNewTag->text();
    // what the list file cannot give back is refused; the text stays to be put right
    if (!CheckHistoryEntry(text))
        return;
    // A duplicate is only reported; the field is emptied in both cases.
    if (!IsDuplicate(text))
        AddSorted(text);
    else
        Utility().ShowMessage(ApplicationTitle(),
                              French() ? QStringLiteral("Impossible d'ajouter ce marqueur. Il "
                                                        "existe déjà dans la liste.")
                                       : QStringLiteral("Item already in list."),
                              vbExclamation);
    CNewTag->clear();
    cmdAdd->setEnabled(false);
}

void frmTavUserTags::cmdChangeClick()
{
    const QString text = CTagText->text();
    QListWidgetItem *item = CUserTags->currentItem();
    if (!item || !CheckHistoryEntry(text))
        return;
    // The current row is searched as well, so pressing Change with the text unaltered is also
    // reported as a duplicate. The edit field keeps its text.
    if (IsDuplicate(text)) {
        Utility().ShowMessage(ApplicationTitle(),
                              French() ? QStringLiteral("Impossible d'ajouter cette entrée. Elle "
                                                        "existe déjà dans la liste.")
                                       : QStringLiteral("Item already in list."),
                              vbExclamation);
        return;
    }
    // in place: the list is put in order again only when the window next loads the file
    item->setText(text);
    CTagText->clear();
    cmdChange->setEnabled(false);
}

void frmTavUserTags::cmdDeleteClick()
{
    if (Utility().ShowMessage(ApplicationTitle(),
                              French() ? QStringLiteral("Confirmez-vous la suppression ?")
                                       : QStringLiteral("Confirm ?"),
                              vbYesNo | vbQuestion) != vbYes)
        return;
    // takeItem hands ownership to the caller, so the item must be deleted here. For row -1 it
    // returns null, which delete accepts.
    delete CUserTags->takeItem(CUserTags->currentRow());
    // Taking a row out can make a neighbour current; resetting it keeps a second Delete from
    // hitting a tag the user did not choose.
    CUserTags->setCurrentRow(-1);
    CUserTags->clearSelection();
    CTagText->clear();
    EnableForSelection();
}

void frmTavUserTags::cmdInsertClick()
{
    // the window is modeless: the page is the one active at the moment of the click
    auto *document =
        qobject_cast<frmTavDocument *>(TheEditor() ? TheEditor()->ActiveForm() : nullptr);
    const QListWidgetItem *item = CUserTags->currentItem();
    if (!document || !item)
        return;
    // A locked page is left unchanged, with a beep as the only answer.
    if (document->Texte->Locked()) {
        Utility().Beep();
        return;
    }
    InsertTextWithUndo(*document, item->text(), CommandCode::UserTag, true, true, false);
    cmdInsert->setEnabled(!item->text().isEmpty());
    cmdChange->setEnabled(!item->text().isEmpty());
}

void frmTavUserTags::CUserTagsClick()
{
    EnableForSelection();
    const QListWidgetItem *item = CUserTags->currentItem();
    const bool filled = item && item->isSelected() && !item->text().isEmpty();
    // The edit field receives a copy; the list changes only through cmdChangeClick.
    CTagText->setText(item && item->isSelected() ? item->text() : QString());
    CTagText->setEnabled(filled);
}

bool frmTavUserTags::eventFilter(QObject *watched, QEvent *event)
{
    // Testing the Remove button gives the key the same condition as the button. The key still
    // leads to the confirmation, and returning true keeps the list from handling it too.
    if (watched == CUserTags && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && cmdDelete->isEnabled()) {
        cmdDeleteClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTavUserTags::changeEvent(QEvent *event)
{
    // the opener showed the hourglass until the window is there
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    QDialog::changeEvent(event);
}

// accept() and reject() both arrive here, so the Escape key saves the list as well. The result
// code is not used.
void frmTavUserTags::done(int)
{
    // a dialog's own end only hides it: the list would be neither saved nor read again
    close();
}

void frmTavUserTags::closeEvent(QCloseEvent *event)
{
    // a failed save is reported by the writer; the previous file stays whole and the close
    // goes on all the same
    SaveHistoryList(UserTagsFile, *CUserTags);
    // Deletion on close is deferred, so the pointer is cleared at once; otherwise a quick
    // reopening would find the dying window. The comparison leaves a newer window registered.
    if (LoadedWindow() == this)
        LoadedWindow() = nullptr;
    // The base closeEvent is not called: it would call reject() and so come back through done().
    event->accept();
}

// Null while the window is not loaded; this never creates it.
frmTavUserTags *UserTagsWindow()
{
    return LoadedWindow().data();
}

void ShowUserTagsWindow()
{
    // Set before the window is built, since the constructor reads the file; changeEvent takes the
    // cursor off on activation.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!LoadedWindow()) {
        // The owner keeps the window above the main frame; without an editor it stands alone.
        QWidget *owner = TheEditor() ? &TheEditor()->Frame() : nullptr;
        LoadedWindow() = new frmTavUserTags(owner);
    }
    frmTavUserTags *window = LoadedWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

// Goes through close() so that the list is saved; deleting the window directly would skip
// closeEvent.
void UnloadUserTagsWindow()
{
    if (frmTavUserTags *window = LoadedWindow())
        window->close();
}

} // namespace tav
