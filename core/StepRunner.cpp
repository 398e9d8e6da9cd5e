/*
 * Runs one named step at a time, turns an exception into a plain failure, and records the names of
 * the steps run and skipped.
 */
#include "core/StepRunner.h"

#include <QDebug>

#include <exception>

namespace tav {

StepRunner::StepRunner(QString procedure) : m_procedure(std::move(procedure)) {}

bool StepRunner::RunStep(const char *name, const std::function<bool()> &step)
{
    bool ok = false;
    try {
        ok = step();
    } catch (const std::exception &) {
        ok = false;
    } catch (...) {
        ok = false;
    }
    const QString stepName = QString::fromLatin1(name);
    // A failed step counts as run too, so its name lands in both lists.
    m_ran << stepName;
    if (!ok) {
        m_skipped << stepName;
        qInfo().noquote() << m_procedure + QStringLiteral(": step ") + stepName
                                 + QStringLiteral(" skipped");
    }
    return ok;
}

} // namespace tav
