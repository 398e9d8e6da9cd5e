/*
 * Publishes a local folder to an FTP site from a window that stays usable, with the whole transfer
 * running inside the Publish click. FtpPublisher calls back for progress, for leave to continue
 * and for a decision on newer server copies; the second of these also handles waiting window
 * events. Cancel, Escape and the close box only set m_cancel, which the publisher learns at its
 * next question. m_running guards against a second start and against closing in the middle. When
 * the publisher returns, its summary fills the list and the label, and an error that stopped the
 * run is then shown in a box.
 */
#include "projects/frmFtpPublish.h"

#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "projects/FtpClient.h"
#include "projects/ToolCall.h"
#include "projects/frmFtpDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

QString T(QStringView entry)
{
    return Texts().Text(entry);
}

// The widget belongs to its parent, so the dialog's members are plain pointers that are not
// deleted by hand.
template <typename W> W *Named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

FtpPublisher::NewerCopy AskReplaceNewer(QWidget *parent, const QString &path,
                                        const QDateTime &server, const QDateTime &local)
{
    const QLocale locale;
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    path + QStringLiteral(".\n") +
                        Texts().Text(u"FtpReplaceNewerQuestion",
                                     {locale.toString(server.toLocalTime(), QLocale::ShortFormat),
                                      locale.toString(local.toLocalTime(), QLocale::ShortFormat)}),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("frmFtpReplaceNewer"));
    // Plain text keeps a path holding "<" or "&" from being read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *replace = box.addButton(T(u"FtpReplaceButton"), QMessageBox::YesRole);
    QPushButton *skip = box.addButton(T(u"FtpSkipButton"), QMessageBox::NoRole);
    QPushButton *skipAll = box.addButton(T(u"FtpSkipAllButton"), QMessageBox::NoRole);
    replace->setObjectName(QStringLiteral("cmdReplace"));
    skip->setObjectName(QStringLiteral("cmdSkip"));
    skipAll->setObjectName(QStringLiteral("cmdSkipAll"));
    // keeping the newer copy is what a slip of the hand does
    box.setDefaultButton(skip);
    box.setEscapeButton(skip);
    new DefaultPointerWhileShown(box);
    // This runs inside the publisher's callback, so the publisher waits until the user has
    // answered.
    box.exec();
    if (box.clickedButton() == replace)
        return FtpPublisher::NewerCopy::Replace;
    if (box.clickedButton() == skipAll)
        return FtpPublisher::NewerCopy::SkipAll;
    // Whatever is not a click on Replace or Skip All counts as skipping this one file.
    return FtpPublisher::NewerCopy::Skip;
}

frmFtpPublish::frmFtpPublish(const QString &localFolder, const QString &ftpAddress,
                             const QString &login, QWidget *parent)
    : QDialog(parent), lblSite(Named<QLabel>(this, "lblSite")),
      lblFolder(Named<QLabel>(this, "lblFolder")),
      ProgressBar(Named<QProgressBar>(this, "ProgressBar")),
      lblStatus(Named<QLabel>(this, "lblStatus")),
      ResultList(Named<QTreeWidget>(this, "ResultList")),
      lblSummary(Named<QLabel>(this, "lblSummary")),
      cmdPublish(Named<QPushButton>(this, "cmdPublish")),
      cmdCancel(Named<QPushButton>(this, "cmdCancel")),
      cmdClose(Named<QPushButton>(this, "cmdClose")), m_localFolder(localFolder),
      m_ftpAddress(ftpAddress), m_login(login)
{
    setObjectName(QStringLiteral("frmFtpPublish"));
    setWindowTitle(T(u"FtpPublishCaption"));
    lblSite->setText(QStringLiteral("ftp://") + ftpAddress);
    lblFolder->setText(QDir::toNativeSeparators(localFolder));
    // Qt shows a range of 0 to 0 as a moving busy bar, so an idle bar needs a maximum of at least
    // 1.
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    ResultList->setRootIsDecorated(false);
    ResultList->setHeaderLabels({T(u"FtpPublishColumnFile"), T(u"FtpPublishColumnResult")});
    ResultList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ResultList->setAccessibleName(T(u"FtpPublishCaption"));
    lblSummary->setWordWrap(true);
    cmdPublish->setText(T(u"FtpPublishButton"));
    cmdPublish->setDefault(true);
    cmdCancel->setText(T(u"FtpCancelButton"));
    // Cancel and the other two buttons are enabled in turn: Publish swaps them at the start and
    // swaps them back at the end.
    cmdCancel->setEnabled(false);
    cmdClose->setText(T(u"FtpCloseButton"));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(T(u"FtpPublishSite"), lblSite);
    form->addRow(T(u"FtpPublishFolder"), lblFolder);
    layout->addLayout(form);
    layout->addWidget(ProgressBar);
    layout->addWidget(lblStatus);
    layout->addWidget(ResultList, 1);
    layout->addWidget(lblSummary);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdPublish, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
    buttons->addButton(cmdClose, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    resize(620, 460);

    connect(cmdPublish, &QPushButton::clicked, this, &frmFtpPublish::Publish);
    // The click is handled inside KeepGoing's event processing, in the middle of a transfer, so it
    // sets a flag and destroys nothing.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_cancel = true; });
    // Close can call accept directly because it is disabled while a publish runs.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    Utility().ApplyFont(*this, Utility().UiFontName());
    new DefaultPointerWhileShown(*this);
}

void frmFtpPublish::reject()
{
    // Escape or the close box while publishing stops the publish; the window stays for its
    // summary
    if (m_running) {
        m_cancel = true;
        return;
    }
    // Outside a publish this is the normal way to close, and the result is Rejected.
    QDialog::reject();
}

bool frmFtpPublish::KeepGoing()
{
    // the window answers its Cancel while the transfers run, a few dozen times a second
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= 40) {
        QCoreApplication::processEvents();
        m_sinceEvents.restart();
    }
    // The flag is read after the events, so a Cancel click handled in this same call takes effect
    // at once.
    return !m_cancel;
}

void frmFtpPublish::Publish()
{
    // KeepGoing processes events while this function is still on the stack, so a second start has
    // to be turned away here.
    if (m_running)
        return;
    // 21 is FTP's standard port. The address is parsed first because the password question names
    // the host.
    const FtpSite site = ParseFtpAddress(m_ftpAddress, 21);
    std::optional<QString> password = AskFtpPassword(m_login, site.host, this);
    // Nothing has changed yet, so giving up at the password leaves the last run's list and summary
    // on view.
    if (!password)
        return;
    m_running = true;
    // A Cancel from the last run would otherwise make KeepGoing answer false at its first call.
    m_cancel = false;
    m_summary = {};
    ResultList->clear();
    lblSummary->clear();
    cmdPublish->setEnabled(false);
    cmdClose->setEnabled(false);
    cmdCancel->setEnabled(true);
    ProgressBar->setValue(0);
    lblStatus->setText(T(u"FtpPublishComparing"));
    {
        FtpClient client(site, m_login, *password);
        // The client has been given the password by now. The local one is overwritten and dropped,
        // so this function does not hold it through the transfers.
        password->fill(u'\0');
        password.reset();
        FtpPublisher publisher(client, m_localFolder,
                               {[this](int done, int total, const QString &path) {
                                    // With nothing to send, total is 0 and the range becomes 0 to
                                    // 1, which keeps the bar from turning into a busy bar.
                                    ProgressBar->setRange(0, qMax(total, 1));
                                    ProgressBar->setValue(done);
                                    // An empty path moves the bar but leaves the last status text
                                    // standing.
                                    if (!path.isEmpty())
                                        lblStatus->setText(
                                            Texts().Text(u"FtpPublishSending", {path}));
                                },
                                [this] { return KeepGoing(); },
                                [this](const QString &path, const QDateTime &server,
                                       const QDateTime &local) {
                                    return AskReplaceNewer(this, path, server, local);
                                }});
        m_summary = publisher.Publish();
    }
    // This comes before the summary and the error box, so Escape closes the window again from here
    // on.
    m_running = false;
    cmdCancel->setEnabled(false);
    cmdPublish->setEnabled(true);
    cmdClose->setEnabled(true);
    ShowSummary();
    // The summary is already filled in, so the user sees what was done behind the box. Failures of
    // single files do not open a box; they are rows in the list.
    if (m_summary.stopNumber != 0)
        ShowToolError(m_summary.stopNumber, m_summary.stopDescription);
}

void frmFtpPublish::ShowSummary()
{
    // Rows are grouped by result, not by the order of the work: folders made, files sent, skipped,
    // then failed. Publish cleared the list beforehand, since this function only adds to it.
    for (const QString &folder : std::as_const(m_summary.foldersMade))
        new QTreeWidgetItem(ResultList, {folder + u'/', T(u"FtpResultFolderMade")});
    for (const QString &file : std::as_const(m_summary.sent))
        new QTreeWidgetItem(ResultList, {file, T(u"FtpResultSent")});
    for (const QString &file : std::as_const(m_summary.skipped))
        new QTreeWidgetItem(ResultList, {file, T(u"FtpResultSkipped")});
    QStringList failedFiles;
    for (const FtpPublishSummary::Failure &failure : std::as_const(m_summary.failed)) {
        new QTreeWidgetItem(
            ResultList,
            {failure.path, Texts().Text(u"FtpResultFailed",
                                        {ToolErrorMessage(failure.number, failure.description)})});
        // The paths are gathered a second time for the label, which names the failed files without
        // a search through a long list.
        failedFiles << failure.path;
    }
    // Unchanged files are counted here but get no row, so the rows can be fewer than the files
    // compared.
    QString summary = Texts().Text(
        u"FtpPublishSummary",
        {QString::number(m_summary.sent.size()), QString::number(m_summary.foldersMade.size()),
         QString::number(m_summary.unchanged), QString::number(m_summary.skipped.size()),
         QString::number(m_summary.failed.size())});
    // The cancel notice goes in front because the counts after it cover only the part that was
    // done. Failed files and the stopping error follow on lines of their own.
    if (m_summary.cancelled)
        summary = T(u"FtpPublishCancelled") + u' ' + summary;
    if (!failedFiles.isEmpty())
        summary += u'\n' + Texts().Text(u"FtpPublishFailedFiles", {failedFiles.join(u", ")});
    if (m_summary.stopNumber != 0)
        summary += u'\n' + ToolErrorMessage(m_summary.stopNumber, m_summary.stopDescription);
    lblSummary->setText(summary);
    // The status still names the last file being sent, which is no longer true once the run is
    // over.
    lblStatus->clear();
}

} // namespace tav
