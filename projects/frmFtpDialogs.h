#pragma once

#include "projects/FtpClient.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

// Asks the FTP password in a field that never shows it. Nothing of it is kept once the dialog
// is gone; the caller hands it to the connection and forgets it.
class frmFtpPassword final : public QDialog
{
    Q_OBJECT
public:
    frmFtpPassword(const QString &login, const QString &host, QWidget *parent = nullptr);
    ~frmFtpPassword() override;

    QLabel *const lblPassword;
    QLineEdit *const CPassword;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
};

// The password of login on host, or nothing when the user cancelled. An empty login is the
// anonymous one, which needs no password: the field is not shown then.
std::optional<QString> AskFtpPassword(const QString &login, const QString &host, QWidget *parent);

// Browses the site's folders on the connection it is given: double-click or Enter walks into a
// folder, ".." goes back up (never above the site's folder). To open, the chosen file is the
// result; to send, the name box gives the file's name in the listed folder.
class frmFtpBrowser final : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Open, Save };
    frmFtpBrowser(FtpClient &client, const QString &siteCaption, Mode mode,
                  QWidget *parent = nullptr);

    QLabel *const lblFolder;
    QTreeWidget *const FileList;
    QLabel *const lblFileName;
    QLineEdit *const CFileName;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;

    // Lists the folder (relative to the site's). False when the listing failed: the client
    // holds the error, and the dialog ends with it.
    bool ListFolder(const QString &folder);

    bool HitOk = false;
    QString Folder;   // the listed folder, relative to the site's
    QString FileName; // the chosen or typed name, one component
    int ErrorNumber = 0;
    QString ErrorDescription;

private:
    void ItemActivated(QTreeWidgetItem *item);
    void SelectionChanged();
    void Ok();
    void EndWithError();

    FtpClient &m_client;
    const Mode m_mode;
};

} // namespace tav
