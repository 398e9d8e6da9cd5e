/*
 * Carries out the explorer's commands on files and folders: copying, pasting, renaming, deleting,
 * making folders and opening files in the editor. The methods take their paths from the selected
 * rows or the current folder node, test names and open documents, and change the disk before they
 * change what the window shows. The list is then brought up to date either row by row through
 * vbUpdateFilesList or by clearing it and reading the folder again with pmGetLocalFiles. Open
 * documents hold commands back because they keep their file's full path: pasting skips such a
 * file, and deleting refuses. Only RenameProjectFile can take an open document along to its new
 * path.
 */
#include "projects/frmWpjProjectManager.h"

#include "core/ApplicationTitle.h"
#include "core/AppState.h"
#include "core/HourglassPointer.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentServices.h"
#include "documents/RecentFiles.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"
#include "projects/ExplorerFileTypes.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTreeWidget>

#include <algorithm>

namespace tav {

// The lookup object is made on the first call and kept for later ones.
QString ExplorerContentType(const QString &fileName)
{
    static const UZRfc rfc;
    return rfc.ContentType(fileName);
}

namespace {

// Copies in pieces of up to 65536 bytes. The buffer is static and shared by all calls, so one copy
// must end before another begins.
bool CopyBytes(QFile &in, QFileDevice &out)
{
    static QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = in.read(buffer.data(), buffer.size())) > 0) {
        // A short write, as on a full disk, counts as a failure.
        if (out.write(buffer.constData(), read) != read)
            return false;
    }
    // read() gives 0 at the end of the file and -1 on an error, so this tells a complete copy from
    // one that broke off.
    return read == 0;
}

// Writes the source's bytes to the target. An existing target is replaced through a temporary
// file that then takes its place, so a failed copy leaves it whole; a new one is written in
// place (never over a file that came meanwhile) and removed again when the copy fails.
bool CopyOver(const QString &source, const QString &target, bool targetExists)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    if (!targetExists) {
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return false;
        if (CopyBytes(in, out) && out.flush())
            return true;
        out.remove();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!CopyBytes(in, out)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// Another entry of the folder has the name in other letter case: the two would be one file on
// a server that does not tell cases apart. The renamed file's own name does not count.
bool NameTakenInOtherCase(const QString &folder, const QString &name, const QString &own)
{
    // Hidden entries and folders are included, since they occupy a name just as visible files do.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // When "Index.htm" becomes "index.htm", its own entry is passed over and the change of case is
    // allowed. Another entry called "INDEX.htm" makes the result true.
    return std::any_of(entries.begin(), entries.end(), [&](const QString &entry) {
        return entry != own && entry.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Compares the paths after links and relative parts are resolved. canonicalFilePath() is empty for
// a file that does not exist, and the test for empty keeps two missing files from counting as the
// same one.
bool SameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Goes through the rows from top to bottom, so the paths come in list order and not in the order
// in which they were selected.
QStringList frmWpjProjectManager::SelectedPaths() const
{
    QStringList paths;
    for (int i = 0; i < ProjectFilesList->topLevelItemCount(); ++i) {
        if (ProjectFilesList->topLevelItem(i)->isSelected())
            paths << RowPath(ProjectFilesList->topLevelItem(i));
    }
    return paths;
}

void frmWpjProjectManager::pmSelectAll()
{
    ProjectFilesList->selectAll();
    NewRefreshMenu();
}

// Keeps paths, not contents: pasting reads the files as they are at that time. With nothing
// selected the earlier list is replaced by an empty one.
void frmWpjProjectManager::pmCopy()
{
    xClipboard = SelectedPaths();
}

void frmWpjProjectManager::pmPaste()
{
    HourglassPointer hourglass;
    NewRefreshMenu();
    const QString folder = ListedFolder();
    if (folder.isEmpty())
        return;
    const QStringList sources = xClipboard; // the list may be refreshed while pasting
    CopyFilesIntoFolder(sources, folder);
}

// The folder must end with a separator, because the file name is appended to it directly. A file
// that cannot be copied is reported and the rest go on.
void frmWpjProjectManager::CopyFilesIntoFolder(const QStringList &sources, const QString &folder)
{
    const bool manyFiles = sources.size() > 1;
    // Starting with ReplaceSkip makes the first existing file bring up the question.
    int mode = ReplaceSkip;
    const AddedRowsSortedOnce sortOnce(*this);
    for (const QString &source : sources) {
        const QString name = QFileInfo(source).fileName();
        const QString target = folder + name;
        const bool exists = QFileInfo::exists(target);
        if (exists && IsDocumentOpen(target)) {
            // its document would keep the old text, and its next save undo the copy
            NamedMessage(target, u"PjFileAlreadyOpen");
            continue;
        }
        if (exists) {
            // ReplaceOne and ReplaceSkip answer for one file only, so the next conflict asks
            // again; other answers hold for the rest of the paste. With three existing files
            // answered ReplaceOne and then ReplaceAll, the third is replaced without a question.
            if (mode == ReplaceOne || mode == ReplaceSkip) {
                mode = Utility().ConfirmReplace(name + QStringLiteral(".\n") +
                                                    ProjectText(u"PjReplaceQuestion"),
                                                manyFiles, ProjectText(u"PjReplaceTitle"));
            }
            // Cancelling ends the loop, but files copied before it stay copied.
            if (mode == ReplaceCancel)
                break;
            if (mode != ReplaceOne && mode != ReplaceAll)
                continue;
            // a file copied onto itself is already what it would become
            if (SameFile(source, target))
                continue;
        }
        if (!CopyOver(source, target, exists)) {
            NamedMessage(name, u"PjCopyFailed");
            continue;
        }
        // The first path is the row already listed and is empty for a file that is new to the
        // folder; the second is the file now on disk.
        vbUpdateFilesList(exists ? target : QString(), target);
    }
}

void frmWpjProjectManager::EditSelectedFiles()
{
    // The paths are collected once before the loop, so a selection that changes while files open
    // does not alter which files are handled.
    for (const QString &path : SelectedPaths())
        OpenProjectFileInEditor(path);
    RefreshExplorerCommands();
    m_openOnClick = false;
}

void frmWpjProjectManager::DeleteSelectedFiles()
{
    // The paths must be read before the selection is cleared, or there would be nothing left to
    // delete.
    const QStringList paths = SelectedPaths();
    ProjectFilesList->clearSelection();
    DeleteProjectFilesToTrash(paths);
    NewRefreshMenu();
}

void frmWpjProjectManager::DeleteProjectFilesToTrash(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // any file open in the editor, whatever its type, keeps every file of the delete
    for (const QString &path : paths) {
        if (IsDocumentOpen(path)) {
            NamedMessage(path, u"PjFileOpenText");
            return;
        }
    }
    // One file is asked about by name, several by their number.
    const QString question = paths.size() == 1
                                 ? QFileInfo(paths.first()).fileName() + QStringLiteral(".\n") +
                                       ProjectText(u"PjTrashOneQuestion")
                                 : ProjectText(u"PjTrashManyQuestion").arg(paths.size());
    if (Utility().ShowMessage(ApplicationTitle(), question, vbYesNo + vbQuestion) != vbYes)
        return;
    {
        HourglassPointer hourglass;
        // Without the desktop's data folder the trash cannot be made in it, and Qt would then
        // move the files below the working folder instead.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        // A file that cannot be moved is reported without stopping the others.
        for (const QString &path : paths) {
            if (!QFile::moveToTrash(path))
                NamedMessage(path, u"PjTrashFailed");
        }
    }
    // The whole folder is read again, so files that could not be moved to the trash still appear.
    const QString folder = ListedFolder();
    ProjectFilesList->clear();
    pmGetLocalFiles(folder);
}

void frmWpjProjectManager::RenameSelectedFiles()
{
    const QStringList paths = SelectedPaths();
    ProjectFilesList->clearSelection();
    const QString folder = ListedFolder();
    const QString prompt = ProjectText(u"PjRenameFilePrompt");
    for (const QString &old : paths) {
        QString input = AskText(this, prompt, prompt, QFileInfo(old).fileName());
        // An empty answer passes over this file only; the next one is still asked about.
        if (input.isEmpty())
            continue;
        if (!Utility().IsValidName(input)) {
            Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjBadFileName"), vbExclamation);
            continue;
        }
        const QString target = folder + input;
        // exists() follows links and is false for a link whose target is gone, so isSymLink() is
        // needed to find that the name is taken.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink() ||
            NameTakenInOtherCase(folder, input, QFileInfo(old).fileName())) {
            NamedMessage(input, u"PjFileExists");
            continue;
        }
        RenameProjectFile(old, target);
    }
    NewRefreshMenu();
}

void frmWpjProjectManager::CreateProjectFolder()
{
    QTreeWidgetItem *node = ProjectDirList->currentItem();
    if (!node)
        return;
    QString name = AskText(this, ProjectText(u"PjNewFolderTitle"),
                           ProjectText(u"PjNewFolderPrompt"), QString());
    if (name.isEmpty())
        return;
    if (!Utility().IsValidName(name)) {
        Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjBadFolderName"), vbExclamation);
        return;
    }
    const QString path = SelectedFolder() + name;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        NamedMessage(path, u"PjFolderExists");
        return;
    }
    // mkdir() makes one level only and fails when the parent folder is missing. The tree gets its
    // node after this has succeeded, so it does not show a folder that was never made.
    if (!QDir().mkdir(path)) {
        NamedMessage(path, u"PjFolderNotMade");
        return;
    }
    AddFolderNode(node, name);
}

namespace {

// A document is open from the folder or any folder below it.
bool DocumentOpenUnder(const QString &folder)
{
    // The closing separator keeps neighbours apart: without it, a document in "images" would count
    // as lying under "img" or "image".
    const QString prefix = Utility().WithBackslash(folder);
    const QList<frmTavDocument *> documents = DocumentWindowsNewestFirst();
    return std::any_of(documents.begin(), documents.end(), [&](const frmTavDocument *doc) {
        return doc->CompletePath.startsWith(prefix);
    });
}

void PlainMessage(QStringView entry)
{
    Utility().ShowMessage(ApplicationTitle(), ProjectText(entry), vbExclamation);
}

} // namespace

void frmWpjProjectManager::RenameProjectFolder()
{
    QTreeWidgetItem *node = ProjectDirList->currentItem();
    // The root node has no parent and cannot be renamed here.
    if (!node || !node->parent())
        return;
    const QString oldFolder = NodeFullPath(node);
    // Renaming the folder would leave each such document with a CompletePath that no longer
    // exists.
    if (DocumentOpenUnder(oldFolder)) {
        PlainMessage(u"PjFolderOpenRename");
        return;
    }
    QString input = AskText(this, ProjectText(u"PjRenameFolderTitle"),
                            ProjectText(u"PjRenameFolderPrompt"), node->text(0));
    // Names that differ only in letter case or outer blanks count as unchanged: "Images" to
    // "images " does nothing.
    if (input.isEmpty() || node->text(0).toLower() == input.trimmed().toLower())
        return;
    if (!Utility().IsValidName(input)) {
        PlainMessage(u"PjBadFolderName");
        return;
    }
    const QString target = Utility().WithBackslash(NodeFullPath(node->parent())) + input;
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        NamedMessage(target, u"PjFolderExists");
        return;
    }
    if (!QDir().rename(oldFolder, target)) {
        NamedMessage(oldFolder, u"PjRenameFolderFailed");
        return;
    }
    const bool listed = ListedFolder() == Utility().WithBackslash(oldFolder);
    node->setText(0, input);
    // The list is read again from the new path when it shows the renamed folder itself.
    if (listed) {
        ProjectFilesList->clear();
        pmGetLocalFiles(Utility().WithBackslash(target));
    }
}

// The files are removed for good, unlike in DeleteProjectFilesToTrash. All tests come before the
// first removal, so a refused folder is left whole. The root node cannot be deleted.
void frmWpjProjectManager::DeleteProjectFolder()
{
    QTreeWidgetItem *node = ProjectDirList->currentItem();
    if (!node || !node->parent())
        return;
    const QString folder = NodeFullPath(node);
    if (Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjDeleteFolderQuestion"),
                              vbYesNo + vbQuestion) != vbYes)
        return;
    if (DocumentOpenUnder(folder)) {
        PlainMessage(u"PjFolderOpenDelete");
        return;
    }
    // Only a folder of plain files goes: anything else would be left after its files were
    // deleted, and the folder with it.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    // A link to a file or to nothing is accepted, and remove() deletes the link, not its target. A
    // link to a folder is refused.
    const bool onlyFiles = std::all_of(entries.begin(), entries.end(), [](const QFileInfo &e) {
        return e.isFile() || (e.isSymLink() && !e.isDir());
    });
    // A missing folder gives no entries, and all_of is true for an empty list, so isDir() has to
    // be tested as well.
    if (!QFileInfo(folder).isDir() || !onlyFiles) {
        PlainMessage(u"PjFolderNotRemoved");
        return;
    }
    HourglassPointer hourglass;
    bool failed = false;
    for (const QFileInfo &entry : entries) {
        if (!QFile::remove(entry.filePath()))
            failed = true;
        else if (ListedFolder() == Utility().WithBackslash(folder))
            vbUpdateFilesList(entry.filePath(), QString());
    }
    // rmdir() takes only an empty folder, so a file that arrived after the entries were read keeps
    // the folder in place.
    if (failed || !QDir().rmdir(folder)) {
        PlainMessage(u"PjFolderNotRemoved");
        return;
    }
    QTreeWidgetItem *parent = node->parent();
    // The current item moves to the parent before the node goes, so the tree does not have to
    // choose a new one by itself. Deleting the node also takes it out of the tree.
    SetCurrentNodeQuietly(parent);
    delete node;
    ProjectFilesList->clear();
    pmGetLocalFiles(Utility().WithBackslash(NodeFullPath(parent)));
}

void RenameProjectFile(const QString &OldPath, const QString &NewPath)
{
    frmWpjProjectManager *explorer = TheProjectExplorer();
    frmTavDocument *shown = nullptr;
    for (frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        if (doc->CompletePath == OldPath) {
            shown = doc;
            break;
        }
    }
    // An open document with unsaved changes stops the rename; an unchanged one follows the file
    // below.
    if (shown && shown->Changed) {
        Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjModifiedDocument"),
                              vbExclamation);
        UpdateCommandStates();
        return;
    }
    // QFile::rename() does not overwrite: it fails when the new path already exists. Nothing in
    // the document or the lists has changed by then.
    if (!QFile::rename(OldPath, NewPath)) {
        NamedMessage(Utility().DisplayName(OldPath), u"PjRenameFileFailed");
        UpdateCommandStates();
        return;
    }
    if (shown) {
        AddRecentFile(NewPath);
        shown->CompletePath = NewPath;
        shown->FileWithoutPath = Utility().NameWithoutPath(NewPath);
        shown->setWindowTitle(App().settings.gShowFullPath ? NewPath
                                                           : Utility().DisplayName(NewPath));
        if (EditorWindow *editor = TheEditor())
            editor->vbChangeFileItem(OldPath, NewPath, *shown);
        SetUndoRedoFlags(*shown, false, false);
        RefreshUndoRedoCommands(*shown);
    }
    // The rename also works without an explorer window; then there is no list to update.
    if (explorer)
        explorer->vbUpdateFilesList(OldPath, NewPath);
    UpdateCommandStates();
}

void OpenProjectFileInEditor(const QString &Path)
{
    // Other types are ignored without a message. The list is wider than kEditableTypes by
    // text/xsl, so a file may open here though it does not mark the selection editable.
    if (!OneOf(ExplorerContentType(Path), kOpenableTypes))
        return;
    if (!QFileInfo(Path).isFile()) {
        NamedMessage(Path, u"PjFileNotFound");
        return;
    }
    if (IsDocumentOpen(Path))
        return;
    if (OpenFileInEmptyDocument(Path))
        Utility().FileOpened(Path);
}

} // namespace tav
