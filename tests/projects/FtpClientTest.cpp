/*
 * Checks the FTP client at two levels: its parsers for addresses, names and folder listings run on
 * fixed text without a server, and the client itself runs against a server started for the test.
 * The FtpClientTest fixture skips when the server's library is missing; its tests start the server
 * before they build a client from its address. Uploads are checked in the server's own folder, and
 * failures by their number.
 */
#include "projects/FtpClient.h"
#include "projects/FtpPublisher.h"
#include "tests/support/FtpServer.h"
#include "tests/support/PlatformFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTimeZone>

namespace tav::test {

namespace {

class FtpClientTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        if (!FtpServer::Installed())
            GTEST_SKIP() << "pyftpdlib is not installed (scripts/setup)";
    }
    void StartServer(bool writable = true)
    {
        QString error;
        ASSERT_TRUE(server.Start(writable, &error)) << error.toStdString();
    }
    // The server must be running, since its address is read here; port 21 counts if that address
    // names none. Paths given to the client are then relative to folder.
    std::unique_ptr<FtpClient>
    Client(const QString &password = QString::fromLatin1(FtpServer::Password),
           const QString &folder = {})
    {
        FtpSite site = ParseFtpAddress(server.Address() + u'/' + folder, 21);
        return std::make_unique<FtpClient>(site, QString::fromLatin1(FtpServer::User), password);
    }

    FtpServer server;
};

TEST(FtpAddress, HostPortAndFolder)
{
    struct Case
    {
        const char *address;
        int defaultPort;
        const char *host;
        int port;
        const char *folder;
    } cases[] = {
        {"ftp.example.org", 21, "ftp.example.org", 21, ""},
        {"ftp.example.org/pub/site", 2121, "ftp.example.org", 2121, "pub/site"},
        {"FTP://ftp.example.org/pub/", 21, "ftp.example.org", 21, "pub"},
        {"127.0.0.1:2121/x", 21, "127.0.0.1", 2121, "x"},
        {"host:99999", 21, "host:99999", 21, ""},
        {"host", 0, "host", 21, ""},
    };
    for (const Case &c : cases) {
        const FtpSite site = ParseFtpAddress(QString::fromUtf8(c.address), c.defaultPort);
        EXPECT_EQ(site.host, QString::fromUtf8(c.host)) << c.address;
        EXPECT_EQ(site.port, c.port) << c.address;
        EXPECT_EQ(site.folder, QString::fromUtf8(c.folder)) << c.address;
    }
}

// The name comes from the server and becomes a local one, so it must not lead out of the download
// folder. The part after the last slash or backslash is kept, then its leading dots go:
// ../../.bashrc gives .bashrc, then bashrc. If nothing is left, as with x/ or .., the name is
// download.
TEST(FtpDownloadName, OneSafeComponent)
{
    const struct
    {
        const char *sent;
        const char *name;
    } cases[] = {
        {"page.htm", "page.htm"},  {"../../.bashrc", "bashrc"},
        {"/etc/passwd", "passwd"}, {"a\\b\\..\\c.htm", "c.htm"},
        {"..", "download"},        {".", "download"},
        {"", "download"},          {"...hidden", "hidden"},
        {"x/", "download"},        {"new\nline.htm", "newline.htm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SafeDownloadName(QString::fromUtf8(c.sent)), QString::fromUtf8(c.name)) << c.sent;
}

TEST(FtpListing, MachineAndUsualForms)
{
    // The current folder (cdir) and the symlink give no entry, so four rows make two. The name
    // keeps its inner space, and modify is in UTC: 20261227081530 is 27 December 2026, 08:15:30
    // UTC, whatever the local time zone.
    const QByteArray mlsd = "type=cdir;modify=20260101000000; .\r\n"
                            "type=dir;modify=20260102030405; pages\r\n"
                            "type=file;size=12;modify=20261227081530; index file.htm\r\n"
                            "type=OS.unix=symlink;size=3; link\r\n";
    const QList<FtpEntry> m = ParseMlsdListing(mlsd);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].name, u"pages");
    EXPECT_TRUE(m[0].folder);
    EXPECT_EQ(m[1].name, u"index file.htm");
    EXPECT_EQ(m[1].size, 12);
    EXPECT_EQ(m[1].modified, QDateTime(QDate(2026, 12, 27), QTime(8, 15, 30), QTimeZone::utc()));

    const QByteArray list = "drwxr-xr-x   2 ann ann 4096 Dec 27 08:15 pages\r\n"
                            "-rw-r--r--   1 ann ann   12 Dec 27 08:15 index file.htm\r\n"
                            "lrwxrwxrwx   1 ann ann    3 Dec 27 08:15 link -> x\r\n";
    const QList<FtpEntry> l = ParseListListing(list);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].folder);
    EXPECT_EQ(l[1].name, u"index file.htm");
    EXPECT_EQ(l[1].size, 12);
}

// A row whose name no command could carry (a NUL would cut it, a CR would start another
// command) is left out; a negative size is a size not said.
TEST(FtpListing, NamesNoCommandCanCarryAreLeftOut)
{
    // The length is given because a plain C string would end at the NUL: the rows take 32, 29 and
    // 29 bytes, 90 together, and the count must change with the text.
    const QByteArray mlsd("type=file;size=1; cut\0here.htm\r\n"
                          "type=file;size=2; two\rlines\r\n"
                          "type=file;size=-5; kept.htm\r\n",
                          90);
    const QList<FtpEntry> m = ParseMlsdListing(mlsd);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].name, u"kept.htm");
    EXPECT_EQ(m[0].size, -1);

    // Here the rows take 50, 47 and 46 bytes, 143 together.
    const QByteArray list("-rw-r--r-- 1 ann ann 1 Dec 27 08:15 cut\0here.htm\r\n"
                          "-rw-r--r-- 1 ann ann 2 Dec 27 08:15 two\rlines\r\n"
                          "-rw-r--r-- 1 ann ann 3 Dec 27 08:15 kept.htm\r\n",
                          143);
    const QList<FtpEntry> l = ParseListListing(list);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].name, u"kept.htm");
}

TEST_F(FtpClientTest, ListsDownloadsUploadsAndMakesFolders)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/a page.htm"), "<p>a</p>"));
    ASSERT_TRUE(server.WriteFile(QStringLiteral("site/sub/b.htm"), "bb"));
    StartServer();
    // one client, one connection, for the calls in a row
    auto client = Client(QString::fromLatin1(FtpServer::Password), QStringLiteral("site"));
    QList<FtpEntry> entries;
    ASSERT_TRUE(client->List(QString(), entries)) << client->ErrorDescription().toStdString();
    ASSERT_EQ(entries.size(), 2);
    // Joined, the two names check the order of the list as well as its content.
    EXPECT_EQ(entries[0].name + entries[1].name, QStringLiteral("a page.htmsub"));

    QBuffer got;
    got.open(QIODevice::WriteOnly);
    ASSERT_TRUE(client->Download(QStringLiteral("a page.htm"), got));
    EXPECT_EQ(got.data(), QByteArray("<p>a</p>"));

    ASSERT_TRUE(client->MakeFolder(QStringLiteral("new")));
    // Accented letters in UTF-8 and a CR LF show that the file travels byte for byte, with no text
    // conversion.
    QByteArray bytes("\xc3\xa9t\xc3\xa9\r\nline\n", 11);
    QBuffer from(&bytes);
    from.open(QIODevice::ReadOnly);
    ASSERT_TRUE(client->Upload(QStringLiteral("new/up.htm"), from));
    EXPECT_EQ(server.ReadFile(QStringLiteral("site/new/up.htm")), bytes);
}

TEST_F(FtpClientTest, FailuresAreReportedWithTheirNumber)
{
    // A server that takes no uploads still lets the user in, so a refused login and a refused
    // upload can be told apart.
    StartServer(false);
    {
        auto client = Client(QStringLiteral("wrong"));
        QList<FtpEntry> entries;
        EXPECT_FALSE(client->List(QString(), entries));
        EXPECT_EQ(client->ErrorNumber(), 67);
        EXPECT_FALSE(client->ErrorDescription().isEmpty());
    }
    auto client = Client();
    QByteArray bytes("x");
    QBuffer from(&bytes);
    from.open(QIODevice::ReadOnly);
    EXPECT_FALSE(client->Upload(QStringLiteral("refused.htm"), from));
    EXPECT_NE(client->ErrorNumber(), 0);
    EXPECT_TRUE(server.ReadFile(QStringLiteral("refused.htm")).isNull());
    QBuffer into;
    into.open(QIODevice::WriteOnly);
    EXPECT_FALSE(client->Download(QStringLiteral("missing.htm"), into));
    EXPECT_EQ(client->ErrorNumber(), 78);
}

// A server that offers TLS gets it: the client checks the certificate, so one that no authority
// signed stops the login before the password is sent.
TEST_F(FtpClientTest, TlsIsUsedWhenTheServerOffersIt)
{
    const QString certificate = server.MakeCertificate();
    ASSERT_FALSE(certificate.isEmpty());
    QString error;
    ASSERT_TRUE(server.Start(true, &error, certificate)) << error.toStdString();
    auto client = Client();
    QList<FtpEntry> entries;
    // The password is the right one here, so the failure comes from the certificate and not from
    // the login.
    EXPECT_FALSE(client->List(QString(), entries));
    EXPECT_EQ(client->ErrorNumber(), 60) << client->ErrorDescription().toStdString();
}

} // namespace

} // namespace tav::test
