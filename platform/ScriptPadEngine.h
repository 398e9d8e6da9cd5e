#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class ScriptPadEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit ScriptPadEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("scriptpad.tsv"), parent)
    {
    }

    // Line ends of the script the pad writes: 1 CR LF, 2 LF, 3 CR.
    int TargetPlatform() const { return m_targetPlatform; }
    void setTargetPlatform(int platform) { m_targetPlatform = platform; }

signals:
    // The script pad has a single command: its insertions carry no item index.
    void scrTagInsert(const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit scrTagInsert(oldText, oldSelStart, oldSelLength);
    }

private:
    int m_targetPlatform = 1;
};

} // namespace tav
