/*
 * Runs the viewer and application lists of the options dialog and decides which of its controls
 * are enabled. Changes stay in the list rows here; TakeValuesBack and ApplyToEditor read them when
 * the dialog is accepted. The event filter turns keys in the lists into the same actions as the
 * buttons, and it respects each button's enabled state. The button states therefore have to be
 * refreshed after a change to the rows or the selection.
 */
#include "core/frmTavSettings.h"

#include "core/AppState.h"
#include "core/FileIconStore.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/frmTavSelectApp.h"
#include "core/frmTavSelectViewer.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace tav {

static constexpr int kMaxApplications = 10;
// Counted from 0, so this is the ninth row. TakeValuesBack reads the other viewer from the last
// row matching ViewerValues(), and both must mean the same row.
static constexpr int kOtherViewerRow = 8;

// ---- The other viewer and the applications --------------------------------------------------

void frmTavSettings::ShowOtherViewerDialog()
{
    QTreeWidgetItem *row = BrowserList->topLevelItem(kOtherViewerRow);
    if (!row)
        return;
    HourglassPointer hourglass;
    frmTavSelectViewer viewer(*this, this);
    viewer.COther->setText(row->text(1));
    if (!App().settings.gViewerOther.isEmpty())
        viewer.COtherName->setText(row->text(0));
    viewer.adjustSize();
    CenterFormOverForm(*this, viewer);
    viewer.exec();
}

void frmTavSettings::ShowApplicationDialog(bool edit)
{
    frmTavSelectApp prompt(*this, this);
    if (edit) {
        // Editing needs a selected row; without one the method ends before the prompt is shown.
        QTreeWidgetItem *row = SelectedRow(*ApplicationsList);
        if (!row)
            return;
        prompt.Tag = QStringLiteral("Edit");
        prompt.COther->setText(row->text(1));
        prompt.COtherName->setText(row->text(0));
    } else {
        prompt.Tag = QStringLiteral("New");
    }
    prompt.adjustSize();
    CenterFormOverForm(*this, prompt);
    prompt.exec();
    // The prompt may have added a row: with nine rows adding stays possible, with ten it does not.
    cmdAppAdd->setEnabled(ApplicationsList->topLevelItemCount() < kMaxApplications);
}

void frmTavSettings::AddApplication()
{
    ShowApplicationDialog(false);
}

void frmTavSettings::EditApplication()
{
    ShowApplicationDialog(true);
}

void frmTavSettings::RemoveApplication()
{
    // Deleting a QTreeWidgetItem also takes it out of its tree. The selection is cleared
    // afterwards so that a neighbouring row is not left selected and removed by the next Delete
    // key.
    if (QTreeWidgetItem *row = SelectedRow(*ApplicationsList))
        delete row;
    ApplicationsList->clearSelection();
    cmdAppRemove->setEnabled(false);
    cmdAppEdit->setEnabled(false);
    cmdAppAdd->setEnabled(ApplicationsList->topLevelItemCount() < kMaxApplications);
}

void frmTavSettings::UpdateApplicationButtons()
{
    const bool selected = SelectedRow(*ApplicationsList) != nullptr;
    cmdAppEdit->setEnabled(selected);
    cmdAppRemove->setEnabled(selected);
    cmdAppAdd->setEnabled(ApplicationsList->topLevelItemCount() < kMaxApplications);
}

void frmTavSettings::vbAddFileItem(const QString &lpLocalFolder, const QString &sFileName,
                                   const QString &AppName, bool ForAppending)
{
    // Until the icon lists are attached the call does nothing, so no row is added or changed.
    if (!IconListsAttached)
        return;
    // The two parts are joined as they are, so the folder must already end with its separator.
    const QString path = lpLocalFolder + sFileName;
    QTreeWidgetItem *row = nullptr;
    // Appending makes a new last row; otherwise the selected row is overwritten, and without a
    // selection nothing happens.
    if (ForAppending) {
        row = new QTreeWidgetItem(ApplicationsList);
    } else {
        row = SelectedRow(*ApplicationsList);
        if (!row)
            return;
    }
    row->setText(0, AppName);
    row->setText(1, path);
    // without a picture for the program the row goes without an icon
    row->setIcon(0, TheFileIconStore().IconFor(path));
    ApplicationsList->scrollToItem(row);
}

// ---- Enabling rules of the text boxes -------------------------------------------------------

void frmTavSettings::UpdateUserStates()
{
    const bool named = !CUserName->text().isEmpty();
    Label9->setEnabled(named);
    CEmailAddress->setEnabled(named);
    // The default mark needs both a name and an address, the same dependency TakeValuesBack
    // applies when it stores them.
    CUserDefault->setEnabled(named && !CEmailAddress->text().isEmpty());
}

void frmTavSettings::UpdateHttpStates()
{
    const bool address = !CHTTPUrl->text().isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{lblHTTPPort, CHTTPPort, CHTTPDefault})
        w->setEnabled(address);
}

void frmTavSettings::UpdateFtpStates()
{
    const bool address = !CFTPUrl->text().isEmpty();
    for (QWidget *w :
         std::initializer_list<QWidget *>{lblFTPLogin, CFTPLogin, lblFTPPort, CFTPPort})
        w->setEnabled(address);
}

// A port box takes digits only: a digit replaces the selection, any other typed character only
// removes it. Keys that move the focus or close the dialog pass.
bool frmTavSettings::PortKey(QLineEdit &box, QKeyEvent &key)
{
    // Returning false leaves the key to the box, true means it has been dealt with. Keys without
    // text, such as the arrows, must pass or the cursor could not be moved.
    const QString text = key.text();
    if (text.isEmpty() || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
        key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false; // shortcuts (a paste among them) are the box's own
    const QString digit = Utility().DigitKey(text.at(0).unicode());
    // The selection goes before the digit is looked at. With the first "80" of "8080" selected,
    // typing 2 leaves "280" and typing x leaves "80".
    if (box.hasSelectedText())
        box.del();
    if (!digit.isEmpty())
        box.insert(digit);
    return true;
}

bool frmTavSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == CHTTPPort || watched == CFTPPort)
            return PortKey(*static_cast<QLineEdit *>(watched), *key);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool del = key->key() == Qt::Key_Delete;
        // Returning true stops Enter here; passed on, it could press the dialog's default button.
        // With cmdChange disabled the key takes its normal way.
        if (watched == PathList && enter && cmdChange->isEnabled()) {
            ChooseFolder();
            return true;
        }
        if (watched == BrowserList) {
            if (del && cmdRemove->isEnabled()) {
                RemoveViewer();
                return true;
            }
            if (enter && cmdLocate->isEnabled()) {
                LocateViewer();
                return true;
            }
        }
        if (watched == ApplicationsList) {
            if (del && cmdAppRemove->isEnabled()) {
                RemoveApplication();
                return true;
            }
            if (enter && cmdAppAdd->isEnabled()) {
                AddApplication();
                return true;
            }
        }
    }
    // Item views receive mouse presses on their viewport, so the list itself would not match here.
    // The event is not consumed, and the list still selects the row.
    if (event->type() == QEvent::MouseButtonPress && watched == PathList->viewport()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Rewritten at each such press: a plain left press sets it, while a right press or one
        // with Shift, Ctrl or Alt clears it.
        IsFolderClick =
            mouse->button() == Qt::LeftButton &&
            !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tav
