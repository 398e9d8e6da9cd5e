#pragma once

#include "projects/PublishingTool.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tav {

// The robots writer: lists the site's folders, lets the user tick those that robots must not
// visit, and writes "robots.txt" at the site's root with the server's line ends.
class RobotsWriter final : public PublishingTool
{
    Q_OBJECT
    Q_PROPERTY(QString BasePath MEMBER BasePath)
    Q_PROPERTY(QString HttpRoot MEMBER HttpRoot)
    Q_PROPERTY(qint16 SaveFormat MEMBER SaveFormat)
public:
    using PublishingTool::PublishingTool;

    QString BasePath; // the site's folder
    QString HttpRoot; // the site's address, "http://" first
    qint16 SaveFormat = 1;

    // True when the file was written; false when the user cancelled or the write failed (then
    // ErrorNumber tells why).
    Q_INVOKABLE bool MakeRobotFile();
};

// The robots file's dialog: the folders, each with a box to tick.
class frmRobotsFile final : public QDialog
{
    Q_OBJECT
public:
    // The captions in the language (1 French, else English).
    explicit frmRobotsFile(int language, QWidget *parent = nullptr);

    QLabel *const lblFolders;
    QListWidget *const FolderList; // one row per folder, its text "/name/", ticked to exclude
    QLabel *const lblFile;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    // The ticked folders, relative to the site, in list order.
    QStringList ExcludedFolders() const;
};

// The text of a robots file, "\n" between lines: a comment naming the site (when it has an
// address), a group for every robot, and one Disallow line per excluded folder; without any,
// one empty Disallow, which lets robots visit everything.
QByteArray RobotsFileText(const QString &siteAddress, const QStringList &excludedFolders);
// The folders (relative, without the "/" around them) that a robots file keeps every robot out
// of.
QStringList ExcludedFoldersOf(const QByteArray &robotsText);

} // namespace tav
