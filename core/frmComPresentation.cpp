/*
 * Shows a splash window at start-up and hands over to the editor when its timer runs out. One
 * guarded pointer tracks the window: ShowPresentation creates it if absent, its show event starts
 * the timer, and the timeout hides it, then creates and loads the editor. UnloadPresentation
 * empties the pointer and defers the deletion.
 */
#include "core/frmComPresentation.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/ProgramImages.h"
#include "core/Settings.h"
#include "core/Twips.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace tav {

// A QPointer turns null by itself when the window is destroyed, so callers never meet a stale
// pointer.
static QPointer<frmComPresentation> &Instance()
{
    static QPointer<frmComPresentation> instance;
    return instance;
}

frmComPresentation *ThePresentation()
{
    return Instance().data();
}

// The delay counts only when this call creates the window; an existing one keeps its interval.
frmComPresentation *ShowPresentation(int delayMs)
{
    if (!Instance())
        Instance() = new frmComPresentation(delayMs);
    Instance()->show();
    return Instance().data();
}

void UnloadPresentation()
{
    if (frmComPresentation *splash = Instance().data()) {
        // Emptied before the deferred deletion, so ThePresentation returns null at once, even
        // though the object still exists until the event loop runs.
        Instance().clear();
        splash->hide();
        // deleted from the event loop: the main window loads from the splash's own timer
        splash->deleteLater();
    }
}

frmComPresentation::frmComPresentation(int delayMs, QWidget *parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Logo(new QLabel(this)), TitreApp(new QLabel(this)), Copyright(new QLabel(this)),
      Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmComPrésentation"));
    Logo->setObjectName(QStringLiteral("Logo"));
    TitreApp->setObjectName(QStringLiteral("TitreApp"));
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(delayMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmComPresentation::Timer1_Timer);

    // the splash runs before the settings are loaded, so it reads the font name itself
    App().settings.gFontName =
        ReadSetting(QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"),
                    QStringLiteral("Configuration"));
    Utility().setUiFontName(App().settings.gFontName);
    TitreApp->setText(ProductTitle());
    Logo->setPixmap(ProgramLogo());
    Copyright->setText(Texts().CopyrightText() + u'\n' + Texts().Text(u"RightsText"));
    buildLayout();
    Utility().ApplyFont(*this, App().settings.gFontName);
    QCoreApplication::processEvents();
}

void frmComPresentation::buildLayout()
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    StyleLogoAndTitle(*Logo, *TitreApp);
    Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Copyright->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Logo, 0, Qt::AlignHCenter);
    layout->addWidget(TitreApp, 1);
    layout->addWidget(Copyright);
    // At least 360 by 163 pixels (5400 / 15 and 2445 / 15). The size must be final before the
    // centring below, which uses rect().
    setFixedSize(QSize(5400 / TwipsPerPixel, 2445 / TwipsPerPixel).expandedTo(sizeHint()));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmComPresentation::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // A second show event during the countdown does not restart it.
    if (!Timer1->isActive())
        Timer1->start();
}

void frmComPresentation::Timer1_Timer()
{
    Timer1->stop();
    hide();
    EditorWindow *editor = CreateEditor();
    // Without an editor there is no window left to close, so the event loop has to be ended
    // explicitly.
    if (!editor) {
        std::fputs("tavelo: no main window to load; ending\n", stderr);
        QCoreApplication::quit();
        return;
    }
    editor->Load();
}

} // namespace tav
