// The built-in viewer: a real browser engine that shows the page it is given, made once and kept,
// following the language and the font it is given.

#include "platform/OptionalTools.h"
#include "platform/impl/BuiltInViewer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QScreen>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tav::test {
namespace {

class BuiltInViewerTest : public PlatformFixture
{
protected:
    void TearDown() override
    {
        OptionalTools().Unregister(QString::fromUtf16(ProgIdWebBrowser));
        PlatformFixture::TearDown();
    }
};

// The text of the page the view shows, once it holds the expected words; empty when it never
// does within the limit (the limit bounds a hang, it is no measure of speed).
QString PageTextOnceItHolds(QWebEngineView &view, const QString &expected)
{
    QDeadlineTimer limit(60000);
    QString text;
    while (!limit.hasExpired()) {
        QEventLoop loop;
        view.page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                   [&](const QVariant &result) {
                                       text = result.toString();
                                       loop.quit();
                                   });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        if (text.contains(expected))
            return text;
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return {};
}

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "failed: %s (line %d)\n", #condition, __LINE__);                  \
            return 1;                                                                              \
        }                                                                                          \
    } while (false)

// The engine draws through the display's OpenGL, which the offscreen platform has not: the
// check runs on a display of its own. Its folder is the one the parent names.
// Whether the display's GL stack is loaded in this process.
bool GraphicsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray loaded = maps.readAll();
    return loaded.contains("libGLX_mesa") || loaded.contains("_dri.so");
}

TAV_CHILD_PROCESS(BuiltInViewerShowsPages)
{
    DeferViewerGraphics();
    QApplication app(argc, argv);
    // the engine's GL waits for the first page
    CHECK(!GraphicsLoaded());
    const QString folder = qEnvironmentVariable("TAVELO_VIEWER_TEST");
    RegisterBuiltInViewer();
    std::unique_ptr<OptionalTool> tool =
        OptionalTools().Create(QString::fromUtf16(ProgIdWebBrowser));
    CHECK(tool != nullptr);
    auto *viewer = qobject_cast<BuiltInViewer *>(tool.get());
    CHECK(viewer != nullptr);
    CHECK(viewer->Window() == nullptr); // nothing is made before the first page
    CHECK(!GraphicsLoaded());

    tool->setProperty("Language", 1);
    tool->setProperty("FontName", QStringLiteral("DejaVu Serif"));
    const QString page = folder + QStringLiteral("/my site/page one.htm");
    CHECK(QMetaObject::invokeMethod(tool.get(), "ViewDocument", Q_ARG(QString, page)));
    CHECK(viewer->View() != nullptr);
    CHECK(viewer->Window()->isVisible());
    // the display is smaller than the window the page would like: it opens inside it
    const QRect available = viewer->Window()->screen()->availableGeometry();
    CHECK(available.contains(viewer->Window()->frameGeometry()));
    CHECK(viewer->Window()->width() > 600 && viewer->Window()->height() > 400);
    CHECK(PageTextOnceItHolds(*viewer->View(), QStringLiteral("Bonjour")).contains(u"le monde"));
    CHECK(viewer->View()->url() == QUrl::fromLocalFile(page));
    CHECK(viewer->View()->settings()->fontFamily(QWebEngineSettings::StandardFont) ==
          QStringLiteral("DejaVu Serif"));
    CHECK(viewer->View()->page()->profile()->httpAcceptLanguage().startsWith(u"fr"));

    // the same window shows the next page, in the language given later
    QWebEngineView *view = viewer->View();
    tool->setProperty("Language", 2);
    viewer->ViewDocument(folder + QStringLiteral("/next.htm"));
    CHECK(viewer->View() == view);
    CHECK(!PageTextOnceItHolds(*view, QStringLiteral("Second page")).isEmpty());
    CHECK(view->page()->profile()->httpAcceptLanguage().startsWith(u"en"));
    tool.reset();
    std::printf("viewer ok\n");
    return 0;
}

TEST_F(BuiltInViewerTest, ShowsThePageItIsGivenOnADisplay)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    WriteFile(QStringLiteral("my site/page one.htm"),
              "<html><body><h1>Bonjour</h1><p>le monde</p></body></html>");
    WriteFile(QStringLiteral("next.htm"), "<p>Second page</p>");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("TAVELO_VIEWER_TEST"), HomePath());
    QProcess child;
    child.setProcessEnvironment(env);
    QByteArray output;
    ASSERT_TRUE(RunChildOnDisplay(child, xvfbRun, "BuiltInViewerShowsPages", 180000, output,
                                  QStringLiteral("800x600x24")));
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("viewer ok")) << output.toStdString();
}

// The first placement: the size the page wants, shrunk to the work area with the desktop's
// decoration counted, centred on it.
TEST(BuiltInViewerPlacement, TheWindowOpensInsideTheWorkArea)
{
    struct Case
    {
        const char *what;
        QRect available;
        QMargins frame;
        QRect expected;
    };
    const Case cases[] = {
        {"a screen with room", QRect(0, 0, 1600, 1200), {}, QRect(350, 250, 900, 700)},
        {"a screen too low, with a title bar and a panel",
         QRect(0, 24, 1600, 700),
         {4, 30, 4, 4},
         QRect(350, 54, 900, 666)},
        {"a small screen", QRect(0, 0, 800, 600), {2, 20, 2, 2}, QRect(2, 20, 796, 578)},
        {"a second screen", QRect(1600, 0, 1024, 768), {}, QRect(1662, 34, 900, 700)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = BuiltInViewer::FirstPlacement(QSize(900, 700), c.frame, c.available);
        EXPECT_TRUE(c.available.contains(placed.marginsAdded(c.frame)));
        EXPECT_EQ(placed.size(), c.expected.size());
        EXPECT_EQ(placed.topLeft(), c.expected.topLeft());
    }
}

TEST(BuiltInViewerUrls, PathsAndAddresses)
{
    const struct
    {
        const char *given;
        const char *url;
    } cases[] = {
        {"/srv/my site/page.htm", "file:///srv/my%20site/page.htm"},
        {"/srv/site/page.asp?a=1&b=x%20y", "file:///srv/site/page.asp?a=1&b=x%20y"},
        {"/srv/site/page.asp?", "file:///srv/site/page.asp?"},
        {"http://localhost:8080/page.asp?id=7", "http://localhost:8080/page.asp?id=7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuiltInViewer::UrlOf(QString::fromUtf8(c.given)).toString(QUrl::FullyEncoded),
                  QString::fromUtf8(c.url))
            << c.given;
}

} // namespace
} // namespace tav::test
