/*
 * Publishes a small local project folder to a real server and checks what is sent, made, kept or
 * refused. SetUp writes a tree of five files and four folders, and these numbers return in the
 * expected counts. Some tests run FtpPublisher directly, often through the Publish helper; others
 * go through the publish window with ConnectProjectToFtp and answer its dialogs from handlers
 * registered beforehand. The target lies in www on the server, which StartServer provides, so a
 * second run meets what the first one left there.
 */
#include "projects/FtpClient.h"
#include "projects/FtpPublisher.h"
#include "projects/FtpTools.h"
#include "projects/ModFtp.h"
#include "projects/frmFtpDialogs.h"
#include "projects/frmFtpPublish.h"
#include "tests/projects/FtpFixture.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tav::test {

namespace {

// The site manager publishing a project folder to a real server on loopback.
class FtpPublish : public FtpFixture
{
protected:
    void SetUp() override
    {
        FtpFixture::SetUp();
        if (IsSkipped())
            return;
        site = Folder(QStringLiteral("site")) + u'/';
        WriteFile(QStringLiteral("site/index.htm"), "<p>home</p>");
        WriteFile(QStringLiteral("site/.htaccess"), "Options -Indexes\n");
        WriteFile(QStringLiteral("site/pages/a.htm"), "<p>a</p>");
        WriteFile(QStringLiteral("site/pages/deep/b.htm"), "<p>b</p>");
        // The length keeps the NUL and the byte after it: six characters and two bytes make 8,
        // where a plain string would stop after GIF89a.
        WriteFile(QStringLiteral("site/images/pic.gif"), QByteArray("GIF89a\0\1", 8));
        // An empty folder holds no file that would bring it along, so it shows that folders are
        // made for their own sake.
        QDir().mkpath(site + QStringLiteral("empty"));
    }
    void StartServer(bool writable = true)
    {
        QString error;
        ASSERT_TRUE(server.Start(writable, &error)) << error.toStdString();
        // This gives the server a www folder with a file that has no local counterpart, to show
        // that a publish deletes nothing.
        ASSERT_TRUE(server.WriteFile(QStringLiteral("www/old.htm"), "stays"));
    }
    std::unique_ptr<FtpClient> Client()
    {
        return std::make_unique<FtpClient>(
            ParseFtpAddress(server.Address() + QStringLiteral("/www"), 21),
            QString::fromLatin1(FtpServer::User), QString::fromLatin1(FtpServer::Password));
    }
    // keepGoing replaces whatever the callbacks held under that name, even when it is empty. The
    // client is declared before the publisher that uses it, so it is destroyed after it. Both are
    // new for each call: what a second run leaves out is not known from the objects of the first.
    FtpPublishSummary Publish(std::function<bool()> keepGoing = {},
                              FtpPublisher::Callbacks callbacks = {})
    {
        auto client = Client();
        callbacks.keepGoing = std::move(keepGoing);
        FtpPublisher publisher(*client, site, std::move(callbacks));
        return publisher.Publish();
    }
    // The server's copy of a published file changed there after the local one was written: of
    // another size, and an hour newer.
    void ChangeOnServer(const QString &relative, const QByteArray &content)
    {
        ASSERT_TRUE(server.WriteFile(QStringLiteral("www/") + relative, content));
        QFile file(server.Root() + QStringLiteral("www/") + relative);
        // setFileTime needs an open file and comes after the content, because writing would set
        // the time to now. One hour ahead is well beyond the time of the first publish.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                                     QFileDevice::FileModificationTime));
    }
    // Runs the explorer's Connect to FTP: one publish through the window, its password given;
    // answer drives each question about a newer copy. The summary line shown.
    QString PublishFromTheExplorer(const std::function<void(QMessageBox &)> &answer)
    {
        CurrentProject &c = App().project;
        c.gProjectName = QStringLiteral("Site");
        c.gProjectLocalFolder = site;
        c.gProjectFtpAddress = server.Address() + QStringLiteral("/www");
        c.gProjectFtpLogin = QString::fromLatin1(FtpServer::User);
        QString summary;
        // The handlers are nested in the order of the dialogs: the window's handler registers the
        // password answer before it presses Publish, and the password handler registers the answer
        // to one question after OK. The click returns when the publish is over, so the summary can
        // be read on the next line. References are enough, as the handlers run inside
        // ConnectProjectToFtp.
        OnNextModal<frmFtpPublish>([&](frmFtpPublish &window) {
            OnNextModal<frmFtpPassword>([&](frmFtpPassword &dialog) {
                dialog.CPassword->setText(QString::fromLatin1(FtpServer::Password));
                dialog.cmdOk->click();
                OnNextModal<QMessageBox>([&](QMessageBox &box) { answer(box); });
            });
            window.cmdPublish->click();
            summary = window.lblSummary->text();
            window.cmdClose->click();
        });
        ConnectProjectToFtp();
        return summary;
    }

    QString site;
};

TEST_F(FtpPublish, ATreeIsSentOnceThenOnlyWhatChanged)
{
    StartServer();
    const FtpPublishSummary first = Publish();
    EXPECT_EQ(first.stopNumber, 0) << first.stopDescription.toStdString();
    EXPECT_TRUE(first.failed.isEmpty());
    QStringList sent = first.sent;
    sent.sort();
    EXPECT_EQ(sent, QStringList({QStringLiteral(".htaccess"), QStringLiteral("images/pic.gif"),
                                 QStringLiteral("index.htm"), QStringLiteral("pages/a.htm"),
                                 QStringLiteral("pages/deep/b.htm")}));
    QStringList made = first.foldersMade;
    made.sort();
    EXPECT_EQ(made, QStringList({QStringLiteral("empty"), QStringLiteral("images"),
                                 QStringLiteral("pages"), QStringLiteral("pages/deep")}));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/pages/deep/b.htm")), QByteArray("<p>b</p>"));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/images/pic.gif")), QByteArray("GIF89a\0\1", 8));
    EXPECT_TRUE(QFileInfo(server.Root() + QStringLiteral("www/empty")).isDir());
    // what the server has of its own is left alone
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/old.htm")), QByteArray("stays"));

    const FtpPublishSummary second = Publish();
    EXPECT_TRUE(second.sent.isEmpty()) << second.sent.join(u' ').toStdString();
    EXPECT_TRUE(second.foldersMade.isEmpty());
    EXPECT_EQ(second.unchanged, 5);

    // a file of another size goes again, alone
    WriteFile(QStringLiteral("site/pages/a.htm"), "<p>a, longer</p>");
    const FtpPublishSummary third = Publish();
    EXPECT_EQ(third.sent, QStringList{QStringLiteral("pages/a.htm")});
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/pages/a.htm")), QByteArray("<p>a, longer</p>"));
}

TEST_F(FtpPublish, CancelStopsCleanlyAndTheNextPublishSendsTheRest)
{
    StartServer();
    int asked = 0;
    // The counter lets the first two questions pass and says no at the third, which comes before
    // the five files are through.
    const FtpPublishSummary stopped = Publish([&asked] { return ++asked < 3; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_LT(stopped.sent.size(), 5);
    EXPECT_TRUE(stopped.failed.isEmpty());
    const FtpPublishSummary rest = Publish();
    EXPECT_FALSE(rest.cancelled);
    // A sum of 5 shows that the second run neither repeats a file sent by the first nor misses
    // one.
    EXPECT_EQ(rest.sent.size() + stopped.sent.size(), 5);
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/pages/deep/b.htm")), QByteArray("<p>b</p>"));
}

TEST_F(FtpPublish, RefusedFilesAndALostLoginAreReported)
{
    StartServer(false);
    const FtpPublishSummary refused = Publish();
    // A refused file or folder does not end the publish, so the stop number stays 0 while the
    // failures are collected.
    EXPECT_EQ(refused.stopNumber, 0);
    EXPECT_TRUE(refused.sent.isEmpty());
    // the three top folders cannot be made, and the two files of the top folder not sent
    EXPECT_EQ(refused.failed.size(), 3 + 2);
    for (const FtpPublishSummary::Failure &failure : refused.failed)
        EXPECT_NE(failure.number, 0) << failure.path.toStdString();

    FtpClient client(ParseFtpAddress(server.Address() + QStringLiteral("/www"), 21),
                     QString::fromLatin1(FtpServer::User), QStringLiteral("wrong"));
    const FtpPublishSummary denied = FtpPublisher(client, site, {}).Publish();
    // A refused login ends the run as a whole, and its number goes to stopNumber.
    EXPECT_EQ(denied.stopNumber, 67);
    EXPECT_TRUE(denied.sent.isEmpty());
}

TEST_F(FtpPublish, TheExplorerCommandPublishesTheProjectAndShowsTheSummary)
{
    StartServer();
    CurrentProject &c = App().project;
    c.gProjectName = QStringLiteral("Site");
    c.gProjectLocalFolder = site;
    c.gProjectFtpAddress = server.Address() + QStringLiteral("/www");
    c.gProjectFtpLogin = QString::fromLatin1(FtpServer::User);

    QStringList summaries;
    bool hidden = false;
    OnNextModal<frmFtpPublish>([&](frmFtpPublish &window) {
        EXPECT_EQ(window.lblSite->text(), QStringLiteral("ftp://") + c.gProjectFtpAddress);
        // Two publishes in one window: the password is asked again for the second, so its handler
        // is registered in each round.
        for (int time = 0; time < 2; ++time) {
            OnNextModal<frmFtpPassword>([&](frmFtpPassword &dialog) {
                hidden = dialog.CPassword->echoMode() == QLineEdit::Password;
                dialog.CPassword->setText(QString::fromLatin1(FtpServer::Password));
                dialog.cmdOk->click();
            });
            window.cmdPublish->click();
            summaries << window.lblSummary->text();
        }
        EXPECT_GE(window.ResultList->topLevelItemCount(), 0);
        window.cmdClose->click();
    });
    ConnectProjectToFtp();
    EXPECT_TRUE(hidden);
    ASSERT_EQ(summaries.size(), 2);
    // The values are files sent, folders made, files unchanged and newer copies kept, then a last
    // one that is 0 here. The first round gives 5 sent and 4 made, the second 5 unchanged.
    EXPECT_EQ(summaries[0],
              Texts().Text(u"FtpPublishSummary",
                           {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("0"),
                            QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(summaries[1],
              Texts().Text(u"FtpPublishSummary",
                           {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5"),
                            QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/index.htm")), QByteArray("<p>home</p>"));
    EXPECT_TRUE(utility->messages.isEmpty());
}

// A copy changed on the server since the last publish is not replaced by the older local file
// unless the user says so, and what was kept is counted.
TEST_F(FtpPublish, ANewerServerCopyIsReplacedOnlyWhenTheUserSaysSo)
{
    StartServer();
    ASSERT_TRUE(Publish().failed.isEmpty());
    const QByteArray edited("<p>home, edited on the server</p>");
    ChangeOnServer(QStringLiteral("index.htm"), edited);

    QString asked;
    const QString summary = PublishFromTheExplorer([&](QMessageBox &box) {
        asked = box.text();
        // Skip has to be the default button, so that Enter does not overwrite work done on the
        // server.
        EXPECT_EQ(box.defaultButton(), box.findChild<QPushButton *>(QStringLiteral("cmdSkip")));
        QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("cmdSkip")), Qt::LeftButton);
    });
    EXPECT_TRUE(asked.startsWith(QStringLiteral("index.htm.\n"))) << asked.toStdString();
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/index.htm")), edited);
    EXPECT_EQ(summary, Texts().Text(u"FtpPublishSummary",
                                    {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"),
                                     QStringLiteral("1"), QStringLiteral("0")}));

    // Skipping left the server's copy newer, so the same question comes again in the second
    // publish.
    PublishFromTheExplorer([](QMessageBox &box) {
        QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("cmdReplace")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/index.htm")), QByteArray("<p>home</p>"));
}

TEST_F(FtpPublish, SkipAllKeepsEveryNewerCopyAfterOneQuestion)
{
    StartServer();
    ASSERT_TRUE(Publish().failed.isEmpty());
    ChangeOnServer(QStringLiteral("index.htm"), "<p>index changed</p>");
    ChangeOnServer(QStringLiteral("pages/a.htm"), "<p>a changed</p>");
    QStringList asked;
    FtpPublisher::Callbacks callbacks;
    callbacks.replaceNewer = [&](const QString &path, const QDateTime &server,
                                 const QDateTime &local) {
        asked << path;
        EXPECT_GT(server, local);
        // SkipAll answers for the rest of the run, so two newer copies are kept after one
        // question.
        return FtpPublisher::NewerCopy::SkipAll;
    };
    const FtpPublishSummary summary = Publish({}, callbacks);
    EXPECT_EQ(asked.size(), 1);
    QStringList skipped = summary.skipped;
    skipped.sort();
    EXPECT_EQ(skipped, QStringList({QStringLiteral("index.htm"), QStringLiteral("pages/a.htm")}));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/pages/a.htm")), QByteArray("<p>a changed</p>"));
    // a local file changed after the server's copy still goes without a question
    asked.clear();
    WriteFile(QStringLiteral("site/pages/deep/b.htm"), "<p>b, edited here</p>");
    QFile local(site + QStringLiteral("pages/deep/b.htm"));
    ASSERT_TRUE(local.open(QIODevice::ReadWrite));
    // Two hours ahead makes the local page clearly newer than the copy just published.
    ASSERT_TRUE(local.setFileTime(QDateTime::currentDateTime().addSecs(7200),
                                  QFileDevice::FileModificationTime));
    const FtpPublishSummary again = Publish({}, callbacks);
    EXPECT_TRUE(again.sent.contains(QStringLiteral("pages/deep/b.htm")));
    // A new publish may ask again about the two skipped pages, so just this path is looked for.
    EXPECT_FALSE(asked.contains(QStringLiteral("pages/deep/b.htm")));
}

TEST_F(FtpPublish, ASiteFolderThatIsNotThereYetIsMade)
{
    StartServer();
    auto client = std::make_unique<FtpClient>(
        ParseFtpAddress(server.Address() + QStringLiteral("/www/new/deeper"), 21),
        QString::fromLatin1(FtpServer::User), QString::fromLatin1(FtpServer::Password));
    const FtpPublishSummary summary = FtpPublisher(*client, site, {}).Publish();
    EXPECT_EQ(summary.stopNumber, 0) << summary.stopDescription.toStdString();
    EXPECT_TRUE(summary.failed.isEmpty());
    EXPECT_EQ(summary.sent.size(), 5);
    // Paths are relative to the site's folder, so the empty one is that folder itself.
    EXPECT_TRUE(summary.foldersMade.contains(QString()));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/new/deeper/pages/deep/b.htm")),
              QByteArray("<p>b</p>"));
}

// A publish that loses its server in the middle of a file counts that file as failed and names
// it, and the server's copy of it is whole.
TEST_F(FtpPublish, AServerLostMidFileCountsTheFileAsFailed)
{
    QByteArray big(3 * 1024 * 1024, 'x');
    WriteFile(QStringLiteral("site/big.htm"), big);
    server.SetUploadLimit(256 * 1024);
    StartServer();
    ASSERT_TRUE(server.WriteFile(QStringLiteral("www/big.htm"), "the good copy"));
    bool killed = false;
    // The publisher calls this while a file is on its way too. The file grows under the name
    // big.htm.part, and the server is killed once that holds some bytes; the flag keeps this to
    // one time. The return is true throughout, so the end comes from the lost server and not from
    // a cancel.
    const FtpPublishSummary summary = Publish([&] {
        if (!killed && QFileInfo(server.Root() + QStringLiteral("www/big.htm.part")).size() > 0) {
            server.Kill();
            killed = true;
        }
        return true;
    });
    // If big.htm had gone through before its partial file was seen, the checks below would prove
    // nothing.
    ASSERT_TRUE(killed);
    EXPECT_NE(summary.stopNumber, 0);
    ASSERT_EQ(summary.failed.size(), 1);
    EXPECT_EQ(summary.failed[0].path, QStringLiteral("big.htm"));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/big.htm")), QByteArray("the good copy"));
}

} // namespace

} // namespace tav::test
