#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace tav {

// How long the splash window shows before it loads the main window.
constexpr int PresentationDelayMs = 4000;

// The splash window: stays on top while it is loaded; once shown, its timer hides it and
// loads the main window, whose own load unloads the splash (UnloadPresentation).
class frmComPresentation final : public QFrame
{
    Q_OBJECT
public:
    explicit frmComPresentation(int delayMs = PresentationDelayMs, QWidget *parent = nullptr);

    QLabel *const Logo;
    QLabel *const TitreApp;
    QLabel *const Copyright;
    QTimer *const Timer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void Timer1_Timer();
};

// Start-up: loads the splash window (at most one per run) and shows it without waiting.
frmComPresentation *ShowPresentation(int delayMs = PresentationDelayMs);
// The main window's load: unloads the splash window. Safe from inside the splash's own timer.
void UnloadPresentation();
// The loaded splash window, or null.
frmComPresentation *ThePresentation();

} // namespace tav
