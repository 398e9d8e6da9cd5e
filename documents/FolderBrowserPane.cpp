/*
 * Keeps a volume box, a folder tree and a file list on one current folder. Every change goes
 * through SetFolder: ListFolder first tests the folder and stores its path and file names, then
 * the three views are redrawn from that state and FolderChanged is emitted. A choice in the box
 * arrives through SetVolume and one in the tree through currentChanged, and both end in SetFolder.
 * As SetFolder itself moves the tree's current item, m_settingFolder masks the signal this causes.
 */
#include "documents/FolderBrowserPane.h"

#include "core/ApplicationTitle.h"
#include "core/FileIconStore.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace tav {

// Prefix tests between paths rely on the closing slash: "/mnt/data2/" does not start with
// "/mnt/data/", though it would without the slashes.
static QString WithSlash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QStringList FolderBrowserPane::VolumeRoots()
{
    QStringList roots{QStringLiteral("/"), WithSlash(QDir::homePath())};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // the volumes a user mounts, not the system's own file systems
        if (root.startsWith(u"/media/") || root.startsWith(u"/mnt/") ||
            root.startsWith(u"/run/media/")) {
            // The home folder may itself be the root of a mounted volume; it must not be listed
            // twice.
            if (!roots.contains(WithSlash(root)))
                roots << WithSlash(root);
        }
    }
    return roots;
}

QString FolderBrowserPane::VolumeOf(const QString &path)
{
    const QString folder = WithSlash(path);
    // "/" is a prefix of every absolute path and serves as the fallback. For "/media/u/disk/a"
    // both "/" and "/media/u/disk/" fit, and the longer one wins. The roots are read afresh on
    // each call, so a volume mounted since the last call counts.
    QString best = QStringLiteral("/");
    for (const QString &root : VolumeRoots()) {
        if (folder.startsWith(root) && root.size() > best.size())
            best = root;
    }
    return best;
}

QString FolderBrowserPane::RowPath(const QListWidgetItem &row)
{
    return row.data(Qt::UserRole).toString();
}

FolderBrowserPane::FolderBrowserPane(QWidget *parent)
    : QWidget(parent), Drive1(new QComboBox(this)), Dir1(new QTreeView(this)),
      FileList(new QListWidget(this)), m_folders(new QFileSystemModel(this))
{
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    FileList->setObjectName(QStringLiteral("FileList"));
    // The root is stored as item data too, because ShowVolume finds an entry by its data and the
    // activated handler reads it from there.
    for (const QString &root : VolumeRoots())
        Drive1->addItem(root, root);

    m_folders->setReadOnly(true);
    m_folders->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    Dir1->setModel(m_folders);
    Dir1->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileList->installEventFilter(this);
    Dir1->installEventFilter(this);

    auto *folders = new QVBoxLayout;
    folders->addWidget(Drive1);
    folders->addWidget(Dir1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(folders, 1);
    layout->addWidget(FileList, 1);

    // the tree's folders come in, and are sorted, as the model reads them, after the current
    // folder was chosen: each change brings it back into sight until the user scrolls
    const auto keepInSight = [this] {
        if (m_keepFolderInSight)
            Dir1->scrollTo(Dir1->currentIndex());
    };
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, keepInSight);
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, keepInSight);
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, keepInSight);
    // actionTriggered comes from the user's handling of the scroll bar, not from scrollTo, so the
    // pane's own scrolling does not switch the flag off.
    connect(Dir1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { m_keepFolderInSight = false; });
    // activated fires only for a user's choice; the setCurrentIndex in ShowVolume therefore does
    // not lead back into SetVolume.
    connect(Drive1, &QComboBox::activated, this,
            [this](int index) { SetVolume(Drive1->itemData(index).toString()); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (m_settingFolder || !current.isValid())
                    return;
                // a folder that cannot be read keeps the one shown
                if (!SetFolder(m_folders->filePath(current)))
                    ShowFolderInTree();
            });
    connect(FileList, &QListWidget::itemSelectionChanged, this,
            &FolderBrowserPane::FileSelectionChanged);
}

FolderBrowserPane::~FolderBrowserPane() = default;

void FolderBrowserPane::SetNameFilters(const QStringList &patterns)
{
    m_patterns = patterns;
}

void FolderBrowserPane::SetRowMaker(RowMaker maker)
{
    // Existing rows are not rebuilt: a new maker, like a change by SetRowsShown, takes effect when
    // the list is next filled.
    m_rowMaker = std::move(maker);
}

void FolderBrowserPane::SetRowsShown(bool shown)
{
    m_rowsShown = shown;
}

void FolderBrowserPane::SetHomeFolder(const QString &folder)
{
    m_home = folder;
}

bool FolderBrowserPane::ListFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // All tests come before the first assignment, so a refused folder leaves m_fileNames and
    // m_folder as they were.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    const QStorageInfo storage(info.absoluteFilePath());
    if (storage.isValid() && !storage.isReady())
        return false;
    const QDir dir(info.absoluteFilePath());
    // Without QDir::CaseSensitive the patterns ignore case: "*.url" also takes "A.URL".
    m_fileNames = dir.entryList(m_patterns, QDir::Files | QDir::Hidden | QDir::System,
                                QDir::Name | QDir::IgnoreCase);
    m_folder = WithSlash(QDir::cleanPath(info.absoluteFilePath()));
    return true;
}

bool FolderBrowserPane::SetFolder(const QString &folder)
{
    if (!ListFolder(folder))
        return false;
    // The volume comes first: it sets the tree's root, below which ShowFolderInTree then selects
    // the folder.
    ShowVolume(VolumeOf(m_folder));
    ShowFolderInTree();
    FillFileList();
    emit FolderChanged();
    return true;
}

void FolderBrowserPane::SetVolume(const QString &root)
{
    // Choosing the volume already shown reads the current folder again instead of jumping to the
    // root.
    const QString target = VolumeOf(m_folder) == root ? m_folder : root;
    while (!SetFolder(target)) {
        Utility().Beep();
        const int answer = Utility().ShowMessage(
            ApplicationTitle(), Texts().Text(u"DriveNotReadyText"), vbCritical + vbRetryCancel);
        if (answer == vbRetry)
            continue;
        // The box already shows the refused volume. A successful SetFolder corrects it on the way;
        // otherwise ShowVolume must put it back.
        if (!SetFolder(m_home))
            ShowVolume(m_volume); // nowhere to go back to: the list shows the volume still shown
        return;
    }
}

void FolderBrowserPane::ShowVolume(const QString &root)
{
    int index = Drive1->findData(root);
    // A volume mounted after the pane was built is not in the box yet and is added when first
    // needed.
    if (index < 0) {
        Drive1->addItem(root, root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
    // Stands after the box was set, so that the box is corrected even when the volume is
    // unchanged; the tree's root is then left alone.
    if (m_volume == root)
        return;
    m_volume = root;
    // A change of the current item caused by the new root is not a user's choice and must not
    // start another SetFolder.
    m_settingFolder = true;
    Dir1->setRootIndex(m_folders->setRootPath(root));
    m_settingFolder = false;
}

void FolderBrowserPane::ShowFolderInTree()
{
    const QModelIndex node = m_folders->index(QDir::cleanPath(m_folder));
    m_settingFolder = true;
    Dir1->setCurrentIndex(node);
    // Each folder set by the pane turns this on again, even if the user had scrolled before.
    m_keepFolderInSight = true;
    Dir1->scrollTo(node);
    Dir1->expand(node);
    m_settingFolder = false;
}

void FolderBrowserPane::FillFileList()
{
    const HourglassPointer hourglass;
    FileList->clear();
    if (!m_rowsShown)
        return;
    FileIconStore &icons = TheFileIconStore();
    for (const QString &name : std::as_const(m_fileNames)) {
        const QString path = m_folder + name;
        // Made without a parent list, so that the row maker can refuse it before it is shown. A
        // refused row still belongs to this loop and is deleted here; addItem passes an accepted
        // one to the list.
        auto *row = new QListWidgetItem(icons.IconFor(path), name);
        row->setData(Qt::UserRole, path);
        if (m_rowMaker && !m_rowMaker(*row, path)) {
            delete row;
            continue;
        }
        FileList->addItem(row);
    }
}

QStringList FolderBrowserPane::SelectedPaths() const
{
    QStringList paths;
    // Walking the rows gives list order, whatever order the user selected them in.
    for (int k = 0; k < FileList->count(); ++k) {
        if (FileList->item(k)->isSelected())
            paths << RowPath(*FileList->item(k));
    }
    return paths;
}

bool FolderBrowserPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FileList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit FileListEnter();
            // The key stops here, so the list does not act on Enter as well.
            return true;
        }
    }
    // a tree shown for the first time has the room to bring its current folder into sight
    if (watched == Dir1 && event->type() == QEvent::Show)
        Dir1->scrollTo(Dir1->currentIndex());
    return QWidget::eventFilter(watched, event);
}

} // namespace tav
