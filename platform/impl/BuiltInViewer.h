#pragma once

#include "platform/OptionalTools.h"

#include <QPointer>
#include <QWebEngineView>
#include <QWidget>

namespace tav {

// The built-in viewer: a browser engine in a window of its own. The window and its engine are
// made when the first page is shown, so the start-up probe that creates and drops the tool costs
// nothing. The language becomes the pages' preferred language, the font their standard font.
class BuiltInViewer final : public OptionalTool
{
    Q_OBJECT
public:
    BuiltInViewer();
    ~BuiltInViewer() override;

    void setLanguage(int language) override;
    void setFontName(const QString &fontName) override;

    // Shows a local path (a query after "?" kept) or an address.
    Q_INVOKABLE void ViewDocument(const QString &pathOrUrl);

    // The window and its view, once a page was shown; for callers that check what is shown.
    QWidget *Window() const { return m_window; }
    QWebEngineView *View() const { return m_view; }

    // The address a path or address stands for.
    static QUrl UrlOf(const QString &pathOrUrl);
    // Where the window goes when it first opens: `wanted` inside the work area, the decoration
    // included, centred on it. The window's own rectangle, without the decoration.
    static QRect FirstPlacement(const QSize &wanted, const QMargins &frame, const QRect &available);

private:
    void applySettings();
    void placeOnScreen();
    QPointer<QWidget> m_window;
    QPointer<QWebEngineView> m_view;
    bool m_placed = false;
};

// The viewer's engine draws with an OpenGL context shared with the program's, which the engine
// makes as soon as the application starts. Making one loads the display's whole GL stack (with
// software drivers, a shader compiler too): a third of the program's memory before any page is
// shown. Called before the application is made, this keeps that context unmade until the viewer
// shows its first page.
void DeferViewerGraphics();

// Makes the built-in viewer the tool of its ProgID. Chromium refuses to run as root inside its
// sandbox, so the sandbox is left off then, and only then.
void RegisterBuiltInViewer();

} // namespace tav
