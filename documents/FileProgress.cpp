#include "documents/FileProgress.h"

#include "core/EditorWindow.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

namespace tav {

QProgressBar *FileProgressBar()
{
    EditorWindow *editor = TheEditor();
    return editor ? editor->ProgressBarControl() : nullptr;
}

void SetProgressCaption(const QString &caption)
{
    if (QProgressBar *bar = FileProgressBar()) {
        bar->setFormat(caption);
        bar->setTextVisible(!caption.isEmpty());
    }
}

void ResetProgress()
{
    if (QProgressBar *bar = FileProgressBar()) {
        bar->setValue(0);
        bar->setFormat(QString());
        bar->setTextVisible(false);
    }
}

// The bar holds an int: longer runs are scaled down to fit.
static int BarValue(qint64 value, qint64 maximum)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    if (maximum <= limit)
        return int(value);
    return int(value * limit / maximum);
}

// With nothing to count the bar is left as it is: a maximum of 0 would turn it into a busy
// indicator that runs on after the work is done.
ProgressSteps::ProgressSteps(qint64 maximum)
    : m_bar(maximum > 0 ? FileProgressBar() : nullptr), m_maximum(std::max<qint64>(maximum, 0)),
      m_stride(std::max<qint64>(m_maximum / 40, 1)),
      m_next(m_bar ? 1 : std::numeric_limits<qint64>::max())
{
    if (m_bar) {
        m_bar->setMinimum(0);
        m_bar->setMaximum(BarValue(m_maximum, m_maximum));
        m_bar->setValue(0);
    }
}

void ProgressSteps::advance(qint64 position)
{
    m_bar->setValue(BarValue(std::min(position, m_maximum), m_maximum));
    m_next = position + m_stride;
}

void ProgressSteps::finish()
{
    if (m_bar)
        m_bar->setValue(m_bar->maximum());
}

} // namespace tav
