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
        WriteFile(QStringLiteral("site/images/pic.gif"), QByteArray("GIF89a\0\1", 8));
        QDir().mkpath(site + QStringLiteral("empty"));
    }
    void StartServer(bool writable = true)
    {
        QString error;
        ASSERT_TRUE(server.Start(writable, &error)) << error.toStdString();
        ASSERT_TRUE(server.WriteFile(QStringLiteral("www/old.htm"), "stays"));
    }
    std::unique_ptr<FtpClient> Client()
    {
        return std::make_unique<FtpClient>(
            ParseFtpAddress(server.Address() + QStringLiteral("/www"), 21),
            QString::fromLatin1(FtpServer::User), QString::fromLatin1(FtpServer::Password));
    }
    FtpPublishSummary Publish(std::function<bool()> keepGoing = {})
    {
        auto client = Client();
        FtpPublisher publisher(*client, site, {{}, std::move(keepGoing)});
        return publisher.Publish();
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
    const FtpPublishSummary stopped = Publish([&asked] { return ++asked < 3; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_LT(stopped.sent.size(), 5);
    EXPECT_TRUE(stopped.failed.isEmpty());
    const FtpPublishSummary rest = Publish();
    EXPECT_FALSE(rest.cancelled);
    EXPECT_EQ(rest.sent.size() + stopped.sent.size(), 5);
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/pages/deep/b.htm")), QByteArray("<p>b</p>"));
}

TEST_F(FtpPublish, RefusedFilesAndALostLoginAreReported)
{
    StartServer(false);
    const FtpPublishSummary refused = Publish();
    EXPECT_EQ(refused.stopNumber, 0);
    EXPECT_TRUE(refused.sent.isEmpty());
    // the three top folders cannot be made, and the two files of the top folder not sent
    EXPECT_EQ(refused.failed.size(), 3 + 2);
    for (const FtpPublishSummary::Failure &failure : refused.failed)
        EXPECT_NE(failure.number, 0) << failure.path.toStdString();

    FtpClient client(ParseFtpAddress(server.Address() + QStringLiteral("/www"), 21),
                     QString::fromLatin1(FtpServer::User), QStringLiteral("wrong"));
    const FtpPublishSummary denied = FtpPublisher(client, site, {}).Publish();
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
    EXPECT_EQ(summaries[0],
              Texts().Text(u"FtpPublishSummary", {QStringLiteral("5"), QStringLiteral("4"),
                                                  QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(summaries[1],
              Texts().Text(u"FtpPublishSummary", {QStringLiteral("0"), QStringLiteral("0"),
                                                  QStringLiteral("5"), QStringLiteral("0")}));
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/index.htm")), QByteArray("<p>home</p>"));
    EXPECT_TRUE(utility->messages.isEmpty());
}

} // namespace

} // namespace tav::test
