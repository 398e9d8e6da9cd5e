#include "platform/impl/BuiltInViewer.h"

#include "platform/impl/WindowDecoration.h"

#include <QApplication>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace tav {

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
