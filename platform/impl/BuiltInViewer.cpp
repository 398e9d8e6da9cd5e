#include "platform/impl/BuiltInViewer.h"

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
        m_window->resize(900, 700);
        connect(m_view, &QWebEngineView::titleChanged, m_window, [this](const QString &title) {
            if (m_window)
                m_window->setWindowTitle(title.isEmpty()
                                             ? QStringLiteral("Pax.Html Viewer")
                                             : title + QStringLiteral(" - Pax.Html Viewer"));
        });
        applySettings();
    }
    m_view->load(UrlOf(pathOrUrl));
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
