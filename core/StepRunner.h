#pragma once

#include <QStringList>

#include <functional>
#include <type_traits>

namespace tav {

// Runs the steps of start-up and exit: a step that fails is skipped and the next one runs.
// A step fails by returning false or by throwing; the skip is logged with the step's name
// only, never with the values it handled.
class StepRunner
{
public:
    explicit StepRunner(QString procedure);

    // Returns whether the step succeeded. A step returning bool fails by returning false.
    template <typename Step>
    bool Run(const char *name, Step &&step)
    {
        return RunStep(name, std::function<bool()>([&step] {
                           if constexpr (std::is_same_v<decltype(step()), bool>) {
                               return step();
                           } else {
                               step();
                               return true;
                           }
                       }));
    }

    const QStringList &Ran() const { return m_ran; }
    const QStringList &Skipped() const { return m_skipped; }

private:
    bool RunStep(const char *name, const std::function<bool()> &step);
    QString m_procedure;
    QStringList m_ran;
    QStringList m_skipped;
};

} // namespace tav
