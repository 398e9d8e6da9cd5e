/*
 * Lets the user walk drives and folders and collect files into a chosen list by full path. The
 * constructor wires the widgets but lists no folder, so the owner can set its callbacks before the
 * first SetDrive or SetFolder. Picking a drive or folder ends in SetFolder: ListFolder reads the
 * folder into m_folder, Dir1 and File1, then Fill turns File1 into rows. In copies selected rows
 * to the chosen list and Out takes them back, both working on the path kept under Qt::UserRole.
 * ButtonRule runs after each of these changes, so a dialog can adjust its own buttons.
 */
#include "search/FileLists.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/FileIconStore.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/FolderBrowserPane.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <optional>

namespace tav {

static QString WithSlash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QStringList FileLists::DriveRoots()
{
    return FolderBrowserPane::VolumeRoots();
}

QString FileLists::DriveOf(const QString &path)
{
    return FolderBrowserPane::VolumeOf(path);
}

// Enter in the file list works the in button, Delete in the chosen list the out button.
class FileListKeys final : public QObject
{
public:
    // The list is the parent and so deletes the filter, which is why callers keep no pointer to
    // it.
    FileListKeys(QListWidget &list, int key, QPushButton &button)
        : QObject(&list), m_key(key), m_button(button)
    {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        // A filter set for Return also takes the keypad's Enter, which Qt reports as a different
        // key.
        if (key != m_key && !(m_key == Qt::Key_Return && key == Qt::Key_Enter))
            return false;
        if (m_button.isEnabled())
            m_button.click();
        // The key is swallowed even while the button is disabled; otherwise Enter would travel on
        // to the dialog and could press its default button.
        return true;
    }

private:
    int m_key;
    QPushButton &m_button;
};

FileLists::FileLists(QWidget &dialog, QGroupBox &frame, const FileListsSettings &settings)
    : QObject(&dialog), Drive1(new QComboBox(&frame)), FolderPath(new QLabel(&frame)),
      Dir1(new QListWidget(&frame)), FileList(new QListWidget(&frame)),
      Chosen(new QListWidget(&frame)), cmdIn(new QPushButton(&frame)),
      cmdOut(new QPushButton(&frame)), m_settings(settings)
{
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    FileList->setObjectName(QStringLiteral("FileList"));
    cmdIn->setObjectName(QStringLiteral("cmdIn"));
    cmdOut->setObjectName(QStringLiteral("cmdOut"));
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Chosen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdIn->setIcon(dialog.style()->standardIcon(QStyle::SP_ArrowRight));
    cmdOut->setIcon(dialog.style()->standardIcon(QStyle::SP_ArrowLeft));
    cmdIn->setEnabled(false);
    cmdOut->setEnabled(false);
    // the buttons show a picture only: their words are for the tooltip and for screen readers
    for (const auto &[button, entry] :
         {std::pair{cmdIn, u"FileListsInButton"}, std::pair{cmdOut, u"FileListsOutButton"}}) {
        const QString text = Texts().TextIn(entry, App().gLangue);
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
    FolderPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Drive1->addItems(DriveRoots());

    auto *grid = new QGridLayout(&frame);
    grid->addWidget(Drive1, 0, 0);
    grid->addWidget(FolderPath, 1, 0);
    grid->addWidget(Dir1, 2, 0, 2, 1);
    grid->addWidget(FileList, 0, 1, 4, 1);
    grid->addWidget(cmdIn, 1, 2);
    grid->addWidget(cmdOut, 2, 2);
    grid->addWidget(Chosen, 0, 3, 4, 1);
    // Spare width goes one part to the file list and two to the chosen list, whose rows show full
    // paths: of 300 extra pixels, 100 and 200.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);

    // Must be set before the first Fill, because AddFileRow adds nothing while it is false.
    IconListsReady = AttachFileIconLists(settings.iconSet);

    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        if (!m_settingDrive)
            SetDrive(Drive1->itemText(index));
    });
    // The path is copied out of the item first, as ListFolder clears Dir1 and thereby deletes that
    // item.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { SetFolder(item->data(Qt::UserRole).toString()); });
    connect(FileList, &QListWidget::itemSelectionChanged, this,
            [this] { cmdIn->setEnabled(!FileList->selectedItems().isEmpty()); });
    connect(Chosen, &QListWidget::itemSelectionChanged, this,
            [this] { cmdOut->setEnabled(!Chosen->selectedItems().isEmpty()); });
    connect(cmdIn, &QPushButton::clicked, this, [this] { In(); });
    connect(cmdOut, &QPushButton::clicked, this, [this] { Out(); });
    new FileListKeys(*FileList, Qt::Key_Return, *cmdIn);
    new FileListKeys(*Chosen, Qt::Key_Delete, *cmdOut);
}

QString FileLists::Drive() const
{
    return Drive1->currentText();
}

void FileLists::SelectDriveItem(const QString &root)
{
    m_settingDrive = true;
    int index = Drive1->findText(root);
    // Drive1 is filled only once, in the constructor, so a root that turns up later is added here;
    // index -1 would leave the box with no selection.
    if (index < 0) {
        Drive1->addItem(root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
    m_settingDrive = false;
}

// Every check that can fail comes before the first change, so on false the previous folder, its
// rows and File1 all stay as they were.
bool FileLists::ListFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return false;
    QDir dir(path);
    const QStringList folders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // Catches a folder that vanished while it was being read, which would otherwise pass for an
    // empty one.
    if (!dir.exists())
        return false;
    // cleanPath drops a trailing slash and WithSlash puts one back, so m_folder ends in exactly
    // one and names can be appended directly: "/home/a/../b" becomes "/home/b/", and "/" stays
    // "/".
    m_folder = WithSlash(QDir::cleanPath(info.absoluteFilePath()));
    FolderPath->setText(m_folder);
    Dir1->clear();
    if (m_folder != u"/") {
        auto *up = new QListWidgetItem(QStringLiteral(".."), Dir1);
        // The parent is resolved now: for "/home/b/" the row stores "/home". The root has no such
        // row.
        up->setData(Qt::UserRole, QDir::cleanPath(m_folder + QStringLiteral("..")));
    }
    for (const QString &name : folders) {
        auto *item = new QListWidgetItem(name, Dir1);
        item->setData(Qt::UserRole, m_folder + name);
    }
    QDir::Filters filters = QDir::Files;
    if (m_settings.hiddenFiles)
        filters |= QDir::Hidden | QDir::System;
    File1 = dir.entryList(m_settings.patterns, filters, QDir::Name);
    return true;
}

bool FileLists::SetFolder(const QString &path)
{
    if (!ListFolder(path))
        return false;
    Fill();
    // Runs after Fill, so the callback already sees the new folder's rows.
    if (FolderChanged)
        FolderChanged();
    return true;
}

void FileLists::SetDrive(const QString &root)
{
    SelectDriveItem(root);
    // the drive's current folder: the one shown while it is on that drive
    const QString target = DriveOf(m_folder) == root ? m_folder : root;
    // Each Retry tries the same target again; any other answer ends the loop through
    // NotReadyCancel, with the listed folder unchanged.
    while (!SetFolder(target)) {
        Utility().Beep();
        const int answer = Utility().ShowMessage(
            ApplicationTitle(), Texts().Text(u"DriveNotReadyText"), vbCritical + vbRetryCancel);
        if (answer != vbRetry) {
            if (NotReadyCancel)
                NotReadyCancel();
            return;
        }
    }
    // The box ends on the root that DriveOf gives for the folder now listed, even where it differs
    // from the one asked for.
    SelectDriveItem(DriveOf(m_folder) == root ? root : DriveOf(m_folder));
}

void FileLists::Fill()
{
    const HourglassPointer hourglass;
    FileList->clear();
    for (const QString &name : File1)
        AddFileRow(m_folder, name);
    cmdIn->setEnabled(false);
    if (ButtonRule)
        ButtonRule();
}

void FileLists::AddFileRow(const QString &folder, const QString &fileName)
{
    // Without the icon lists the file list stays empty, although File1 still holds the names.
    if (!IconListsReady)
        return;
    const QString path = folder + fileName;
    auto *row = new QListWidgetItem(TheFileIconStore().IconFor(path), fileName, FileList);
    row->setData(Qt::UserRole, path);
}

void FileLists::In()
{
    // The optional builds the hourglass only when the setting asks for it, and keeps it until the
    // function returns.
    std::optional<HourglassPointer> hourglass;
    if (m_settings.busyInOut)
        hourglass.emplace();
    // Duplicates are judged by full path, so files of the same name from two folders can both be
    // chosen. Each added path joins this list too.
    QStringList present = ChosenPaths();
    for (int k = 0; k < FileList->count(); ++k) {
        // Tested before each row, so In never takes the list past the limit. With maxChosen 3 and
        // two paths present, one is added and the next row brings the warning and ends the loop.
        if (m_settings.maxChosen > 0 && Chosen->count() >= m_settings.maxChosen) {
            ShowDocumentWarning(2);
            break;
        }
        const QListWidgetItem *row = FileList->item(k);
        const QString path = row->data(Qt::UserRole).toString();
        if (!row->isSelected() || present.contains(path))
            continue;
        auto *chosen = new QListWidgetItem(row->icon(), path, Chosen);
        chosen->setData(Qt::UserRole, path);
        present << path;
    }
    if (ButtonRule)
        ButtonRule();
}

void FileLists::Out()
{
    std::optional<HourglassPointer> hourglass;
    if (m_settings.busyInOut)
        hourglass.emplace();
    for (int k = 0; k < Chosen->count(); ++k) {
        if (Chosen->item(k)->isSelected()) {
            // takeItem hands the row over to the caller, so it must be deleted here. The loop then
            // stops, so one call removes one row, the topmost selected.
            delete Chosen->takeItem(k);
            break;
        }
    }
    if (ButtonRule)
        ButtonRule();
    // Set after ButtonRule, so the rule cannot leave the button enabled; the next selection change
    // in the chosen list decides again.
    cmdOut->setEnabled(false);
}

QStringList FileLists::ChosenPaths() const
{
    QStringList paths;
    paths.reserve(Chosen->count());
    for (int k = 0; k < Chosen->count(); ++k)
        paths << Chosen->item(k)->data(Qt::UserRole).toString();
    return paths;
}

} // namespace tav
