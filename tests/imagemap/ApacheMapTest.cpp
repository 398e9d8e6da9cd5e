#include "imagemap/MapFiles.h"
#include "imagemap/MapTexts.h"
#include "tests/support/ApacheServer.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tav::test {
namespace {

// The NCSA map that the editor writes, with every kind of shape, a comment on two lines and a
// URL with a blank, is served by Apache's image map handler: each hot spot answers with its URL,
// a point outside all of them with the default; a URL with control characters stays one URL.
TEST(ApacheImageMap, TheNcsaMapRedirectsEachHotSpotAndTheDefault)
{
    ASSERT_TRUE(ApacheServer::Installed()) << "apache2 is installed by scripts/setup";
    ApacheServer server;
    MapTexts map;
    map.Start(QStringLiteral("/home.htm"),
              {2, QStringLiteral("Version 3.3.0"), QStringLiteral("today")});
    map.AddRectangle(10, 20, 110, 70, QStringLiteral("/a.htm"),
                     QStringLiteral("Home\r\ndefault /b.htm"));
    map.AddCircle(200, 200, 5, 203, 204, QStringLiteral("/my circle.htm"), {});
    map.StartPolygon();
    map.AddPolygonEdge(300, 10, 400, 10);
    map.AddPolygonEdge(400, 10, 350, 90);
    map.AddPolygonEdge(350, 90, 300, 10);
    map.AddPolygon(QStringLiteral("/poly.htm"), QStringLiteral("Triangle"));
    // the server splits a line at a vertical tab or a form feed as at a blank
    map.AddRectangle(500, 300, 550, 350, QStringLiteral("/v\vt\f.htm"), {});
    const QString path = server.Root() + QStringLiteral("plan.map");
    ASSERT_TRUE(SaveMapFile(map.Text(SyntaxNcsa), path, false, 1));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);

    QString error;
    ASSERT_TRUE(server.Start({QStringLiteral("imagemap")},
                             QStringLiteral("AddHandler imap-file map"), &error))
        << error.toStdString();
    const struct
    {
        const char *point;
        const char *url;
    } cases[] = {
        {"50,40", "/a.htm"},          {"201,202", "/my%20circle.htm"}, {"350,30", "/poly.htm"},
        {"520,320", "/v%0Bt%0C.htm"}, {"600,400", "/home.htm"},
    };
    for (const auto &c : cases) {
        QString location;
        int status = 0;
        server.Get(QStringLiteral("/plan.map?") + QString::fromLatin1(c.point), &status, &location);
        EXPECT_EQ(status, 302) << c.point << "\n" << server.ErrorLog().toStdString();
        EXPECT_TRUE(location.endsWith(QString::fromLatin1(c.url)))
            << c.point << " " << location.toStdString();
    }
}

} // namespace
} // namespace tav::test
