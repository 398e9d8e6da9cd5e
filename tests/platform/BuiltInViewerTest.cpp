// The built-in viewer: a real browser engine that shows the page it is given, made once and kept,
// following the language and the font it is given.

#include "platform/OptionalTools.h"
#include "platform/impl/BuiltInViewer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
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
TAV_CHILD_PROCESS(BuiltInViewerShowsPages)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString folder = qEnvironmentVariable("TAVELO_VIEWER_TEST");
    RegisterBuiltInViewer();
    std::unique_ptr<OptionalTool> tool =
        OptionalTools().Create(QString::fromUtf16(ProgIdWebBrowser));
    CHECK(tool != nullptr);
    auto *viewer = qobject_cast<BuiltInViewer *>(tool.get());
    CHECK(viewer != nullptr);
    CHECK(viewer->Window() == nullptr); // nothing is made before the first page

    tool->setProperty("Language", 1);
    tool->setProperty("FontName", QStringLiteral("DejaVu Serif"));
    const QString page = folder + QStringLiteral("/my site/page one.htm");
    CHECK(QMetaObject::invokeMethod(tool.get(), "ViewDocument", Q_ARG(QString, page)));
    CHECK(viewer->View() != nullptr);
    CHECK(viewer->Window()->isVisible());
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
    ASSERT_TRUE(RunChildOnDisplay(child, xvfbRun, "BuiltInViewerShowsPages", 180000, output));
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("viewer ok")) << output.toStdString();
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
