#include "platform/impl/BuiltInViewer.h"

#include "platform/impl/WindowDecoration.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

// Qt's own record of the context that every context of the program shares with; the browser
// engine reads and sets it through these same two functions.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace tav {

namespace {
// the shared context set aside before the application starts, made for the first page
QOpenGLContext *&DeferredContext()
{
    static QOpenGLContext *context = nullptr;
    return context;
}

void ReleaseDeferredContext()
{
    QOpenGLContext *&context = DeferredContext();
    if (qt_gl_global_share_context() == context)
        qt_gl_set_global_share_context(nullptr);
    delete context;
    context = nullptr;
}

// Makes the shared context set aside at start; the engine's pages then draw with it as they
// would had it been made then.
void StartViewerGraphics()
{
    QOpenGLContext *context = DeferredContext();
    if (!context || context->isValid() || qt_gl_global_share_context() != context)
        return;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->setScreen(QGuiApplication::primaryScreen());
    context->create();
}
} // namespace

void DeferViewerGraphics()
{
    if (QCoreApplication::instance() || qt_gl_global_share_context())
        return;
    // A context set but not made answers the engine's start and the application's: neither
    // makes one of its own. The program's own GL widgets share with it, as the engine needs.
    DeferredContext() = new QOpenGLContext;
    qt_gl_set_global_share_context(DeferredContext());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qAddPostRoutine(ReleaseDeferredContext);
}

BuiltInViewer::BuiltInViewer() = default;

BuiltInViewer::~BuiltInViewer()
{
    delete m_window.data();
}

void BuiltInViewer::setLanguage(int language)
{
    OptionalTool::setLanguage(language);
    applySettings();
}

void BuiltInViewer::setFontName(const QString &fontName)
{
    OptionalTool::setFontName(fontName);
    applySettings();
}

void BuiltInViewer::applySettings()
{
    if (!m_view)
        return;
    m_view->page()->profile()->setHttpAcceptLanguage(Language() == 1 ? QStringLiteral("fr, en")
                                                                     : QStringLiteral("en, fr"));
    if (!FontName().isEmpty()) {
        QWebEngineSettings *settings = m_view->settings();
        settings->setFontFamily(QWebEngineSettings::StandardFont, FontName());
        settings->setFontFamily(QWebEngineSettings::SansSerifFont, FontName());
    }
}

QUrl BuiltInViewer::UrlOf(const QString &pathOrUrl)
{
    if (pathOrUrl.contains(QStringLiteral("://")))
        return QUrl(pathOrUrl, QUrl::TolerantMode);
    const qsizetype query = pathOrUrl.indexOf(u'?');
    QUrl url = QUrl::fromLocalFile(query < 0 ? pathOrUrl : pathOrUrl.left(query));
    if (query >= 0)
        url.setQuery(pathOrUrl.mid(query + 1), QUrl::TolerantMode);
    return url;
}

QRect BuiltInViewer::FirstPlacement(const QSize &wanted, const QMargins &frame,
                                    const QRect &available)
{
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    QRect outer(QPoint(), (wanted + decoration).boundedTo(available.size()));
    outer.moveCenter(available.center());
    // the centre may round a pixel past an edge
    outer.moveLeft(qBound(available.left(), outer.left(), available.right() - outer.width() + 1));
    outer.moveTop(qBound(available.top(), outer.top(), available.bottom() - outer.height() + 1));
    return outer.marginsRemoved(frame);
}

void BuiltInViewer::placeOnScreen()
{
    const QWidget *active = QApplication::activeWindow();
    QScreen *screen = active && active != m_window ? active->screen() : m_window->screen();
    if (!screen)
        return;
    const QRect inner =
        FirstPlacement(QSize(900, 700), WindowDecoration(*m_window), screen->availableGeometry());
    m_window->setGeometry(inner);
}

void BuiltInViewer::ViewDocument(const QString &pathOrUrl)
{
    if (!m_window) {
        StartViewerGraphics();
        m_window = new QWidget(nullptr, Qt::Window);
        m_window->setObjectName(QStringLiteral("BuiltInViewer"));
        m_window->setWindowTitle(QStringLiteral("Pax.Html Viewer"));
        m_view = new QWebEngineView(m_window);
        m_view->setObjectName(QStringLiteral("Page"));
        auto *layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        connect(m_view, &QWebEngineView::titleChanged, m_window, [this](const QString &title) {
            if (m_window)
                m_window->setWindowTitle(title.isEmpty()
                                             ? QStringLiteral("Pax.Html Viewer")
                                             : title + QStringLiteral(" - Pax.Html Viewer"));
        });
        applySettings();
    }
    m_view->load(UrlOf(pathOrUrl));
    if (!m_window->isVisible() && !m_placed) {
        // the first time, as large as the page wants and the screen's work area allows
        placeOnScreen();
        m_window->show();
        placeOnScreen();
        m_placed = true;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void RegisterBuiltInViewer()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    OptionalTools().Register(QString::fromUtf16(ProgIdWebBrowser),
                             [] { return std::make_unique<BuiltInViewer>(); });
}

} // namespace tav
