#pragma once

#include <QString>
#include <QtGlobal>

class QProgressBar;

namespace tav {

// The main window's progress bar while a file is read, written or converted. Every function
// does nothing while there is no main window or no bar.
QProgressBar *FileProgressBar();
// The bar's caption: shown while not empty.
void SetProgressCaption(const QString &caption);
// Value 0 and no caption: how every file operation leaves the bar.
void ResetProgress();

// Moves the bar from 0 to a maximum without repainting it for every step: at most a few dozen
// times over the whole run, whatever the number of steps.
class ProgressSteps
{
public:
    explicit ProgressSteps(qint64 maximum);
    // Before step `position` (from 1).
    void step(qint64 position)
    {
        if (position >= m_next)
            advance(position);
    }
    // The bar at its maximum.
    void finish();

private:
    void advance(qint64 position);
    QProgressBar *m_bar;
    qint64 m_maximum;
    qint64 m_stride;
    qint64 m_next;
};

} // namespace tav
