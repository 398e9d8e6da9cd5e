/*
 * Uploads QBuffer pages through an FtpClient to a test server and checks what lies under the
 * server's root afterwards: the page itself, and the page.htm.part file beside it that carries an
 * unfinished transfer. Each test first writes an older page, then sets the limit, disk or rights
 * it needs, and only then starts the server and makes a client for it. Old and new pages come from
 * the same pattern with different seeds, so a byte comparison tells a kept copy, a replaced one
 * and a mixture apart.
 */
#include "projects/FtpClient.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/projects/FtpFixture.h"

#include <QBuffer>
#include <QFileInfo>

namespace tav::test {

namespace {

// An upload that breaks off, or that the server's disk cannot hold, leaves the server's copy as
// it was; one that goes through replaces it whole.
class FtpUpload : public FtpFixture
{
protected:
    // Must stay void, because ASSERT_TRUE leaves the function with a plain return.
    void StartServer()
    {
        QString error;
        ASSERT_TRUE(server.Start(true, &error)) << error.toStdString();
    }
    // The address ends in /www, so the name page.htm given to Upload means www/page.htm under the
    // server's root.
    std::unique_ptr<FtpClient> Client()
    {
        return std::make_unique<FtpClient>(
            ParseFtpAddress(server.Address() + QStringLiteral("/www"), 21),
            QString::fromLatin1(FtpServer::User), QString::fromLatin1(FtpServer::Password));
    }
    // Bytes that differ from one place to the next, so that a shifted or cut copy shows.
    static QByteArray Pattern(int size, char seed)
    {
        QByteArray bytes(size, '\0');
        // Steps of 7 modulo 61 run through 61 values, and i / 251 shifts the run by one every 251
        // bytes, so it does not simply repeat: at i = 251 the offset is (1757 + 1) % 61 = 50, not
        // 49.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(seed + (i * 7 + i / 251) % 61);
        return bytes;
    }
    bool PartialFileOnServer() const
    {
        return QFileInfo::exists(server.Root() + QStringLiteral("www/page.htm.part"));
    }

    const QByteArray old = Pattern(200 * 1024, 'a');
};

TEST_F(FtpUpload, AWholeUploadReplacesTheCopyAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("www/page.htm"), old));
    StartServer();
    const QByteArray page = Pattern(300 * 1024, 'A');
    QBuffer from;
    from.setData(page);
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    auto client = Client();
    ASSERT_TRUE(client->Upload(QStringLiteral("page.htm"), from))
        << client->ErrorDescription().toStdString();
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/page.htm")), page);
    EXPECT_FALSE(PartialFileOnServer());
}

TEST_F(FtpUpload, AServerStoppedMidTransferKeepsItsCopyByteForByte)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("www/page.htm"), old));
    server.SetUploadLimit(256 * 1024);
    StartServer();
    QBuffer from;
    from.setData(Pattern(4 * 1024 * 1024, 'A'));
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    auto client = Client();
    bool killed = false;
    // the server goes once part of the file has reached it
    client->SetKeepGoing([&] {
        // size() is 0 for a file that does not exist, so this waits for the first stored byte;
        // killed keeps Kill to one call.
        if (!killed && QFileInfo(server.Root() + QStringLiteral("www/page.htm.part")).size() > 0) {
            server.Kill();
            killed = true;
        }
        // The client is told to go on, so the failure comes from the lost server and not from a
        // cancelled upload.
        return true;
    });
    EXPECT_FALSE(client->Upload(QStringLiteral("page.htm"), from));
    // Without this an upload that failed before any byte arrived would pass as one broken off
    // midway.
    ASSERT_TRUE(killed);
    EXPECT_NE(client->ErrorNumber(), 0);
    const QString description = client->ErrorDescription();
    EXPECT_TRUE(description.startsWith(QStringLiteral("page.htm.\n"))) << description.toStdString();
    EXPECT_TRUE(description.endsWith(Texts().Text(u"FtpServerCopyKept")))
        << description.toStdString();
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/page.htm")), old);
}

TEST_F(FtpUpload, AFullDiskKeepsTheServersCopyAndTheTemporaryFileGoes)
{
    if (!server.MountSmallDisk(1024))
        GTEST_SKIP() << "a small disk cannot be mounted here (needs root)";
    ASSERT_TRUE(server.WriteFile(QStringLiteral("www/page.htm"), old));
    StartServer();
    QBuffer from;
    from.setData(Pattern(1024 * 1024, 'A'));
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    auto client = Client();
    EXPECT_FALSE(client->Upload(QStringLiteral("page.htm"), from));
    EXPECT_NE(client->ErrorNumber(), 0);
    EXPECT_TRUE(client->ErrorDescription().endsWith(Texts().Text(u"FtpServerCopyKept")))
        << client->ErrorDescription().toStdString();
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/page.htm")), old);
    EXPECT_FALSE(PartialFileOnServer());

    // once there is room again the same upload goes through
    QFile::remove(server.Root() + QStringLiteral("www/page.htm"));
    // The first try may have left the buffer past its start, so this also shows that a repeated
    // upload sends the page from its first byte.
    ASSERT_TRUE(client->Upload(QStringLiteral("page.htm"), from))
        << client->ErrorDescription().toStdString();
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/page.htm")), from.data());
}

TEST_F(FtpUpload, AServerWithoutRenameRightsGetsThePlainUpload)
{
    ASSERT_TRUE(server.WriteFile(QStringLiteral("www/page.htm"), old));
    server.SetPermissions(QStringLiteral("elradmwMT")); // no "f": no rename
    StartServer();
    // Shorter than the 200 KiB old copy, so a tail left over from the old page would show in the
    // comparison.
    const QByteArray page = Pattern(64 * 1024, 'A');
    QBuffer from;
    from.setData(page);
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    auto client = Client();
    ASSERT_TRUE(client->Upload(QStringLiteral("page.htm"), from))
        << client->ErrorDescription().toStdString();
    EXPECT_EQ(server.ReadFile(QStringLiteral("www/page.htm")), page);
    EXPECT_FALSE(PartialFileOnServer());
}

} // namespace

} // namespace tav::test
