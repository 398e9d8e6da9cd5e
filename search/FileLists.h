#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tav {

// How a dialog uses the file lists.
struct FileListsSettings
{
    QStringList patterns;
    bool hiddenFiles = false; // hidden and system files are listed too
    qint16 iconSet = 0;       // the set of AttachFileIconLists
    int maxChosen = 0;        // the most rows of the chosen list; 0: no limit of its own
    bool busyInOut = false;   // the hourglass during in and out
};

// The drive, folder and file lists of the file dialogs, with the chosen list and the in and out
// buttons. The "drives" are the file system roots the user can reach: "/", the home folder and
// the mounted volumes. A row of the file list holds the name, its tag (Qt::UserRole) the full
// path; a chosen row holds the full path as text and tag.
class FileLists final : public QObject
{
    Q_OBJECT
public:
    FileLists(QWidget &dialog, QGroupBox &frame, const FileListsSettings &settings);

    QComboBox *const Drive1;
    QLabel *const FolderPath;
    QListWidget *const Dir1;
    QListWidget *const FileList;
    QListWidget *const Chosen;
    QPushButton *const cmdIn;
    QPushButton *const cmdOut;

    // Run after the chosen list or the file list changed (the dialog's button rule).
    std::function<void()> ButtonRule;
    // Run after every successful change of drive or folder.
    std::function<void()> FolderChanged;
    // Where the Cancel of the drive-not-ready prompt goes.
    std::function<void()> NotReadyCancel;

    bool IconListsReady = false;
    // The names of the current folder's files that match the patterns, in name order.
    QStringList File1;

    QString Folder() const { return m_folder; }
    QString Drive() const;
    // The root of the drive that holds the path.
    static QString DriveOf(const QString &path);
    static QStringList DriveRoots();

    // Change of Drive1: to the drive's current folder, with the not-ready prompt.
    void SetDrive(const QString &root);
    // Change of Dir1, which fills the file list; false when the folder cannot be listed.
    bool SetFolder(const QString &path);
    void Fill();
    void In();
    void Out();
    QStringList ChosenPaths() const;

private:
    void AddFileRow(const QString &folder, const QString &fileName);
    bool ListFolder(const QString &path);
    void SelectDriveItem(const QString &root);
    const FileListsSettings m_settings;
    QString m_folder;
    bool m_settingDrive = false;
};

} // namespace tav
