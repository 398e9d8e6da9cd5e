#pragma once

#include "projects/FtpPublisher.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace tav {

// Asks whether to replace the server's copy of path, newer than the local file: Replace, Skip
// (the default, and Escape) or Skip All.
FtpPublisher::NewerCopy AskReplaceNewer(QWidget *parent, const QString &path,
                                        const QDateTime &server, const QDateTime &local);

// The site manager's window: publishes the project folder to its FTP site when Publish is
// pressed, with a progress bar, a Cancel that stops after the current transfer's interruption,
// and the list of what was sent, made and failed, summed up below it.
class frmFtpPublish final : public QDialog
{
    Q_OBJECT
public:
    frmFtpPublish(const QString &localFolder, const QString &ftpAddress, const QString &login,
                  QWidget *parent = nullptr);

    QLabel *const lblSite;
    QLabel *const lblFolder;
    QProgressBar *const ProgressBar;
    QLabel *const lblStatus;
    QTreeWidget *const ResultList;
    QLabel *const lblSummary;
    QPushButton *const cmdPublish;
    QPushButton *const cmdCancel;
    QPushButton *const cmdClose;

    // Asks the password, connects and publishes; the window shows the outcome.
    void Publish();
    bool Running() const { return m_running; }
    const FtpPublishSummary &LastSummary() const { return m_summary; }

    void reject() override;

private:
    void ShowSummary();
    bool KeepGoing();

    const QString m_localFolder;
    const QString m_ftpAddress;
    const QString m_login;
    FtpPublishSummary m_summary;
    QElapsedTimer m_sinceEvents;
    bool m_running = false;
    bool m_cancel = false;
};

} // namespace tav
