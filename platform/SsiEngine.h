#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class SsiEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit SsiEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("ssi.tsv"), parent)
    {
    }

    QString LabelsFile() const { return m_labelsFile; }
    void setLabelsFile(const QString &path) { m_labelsFile = path; }

signals:
    void ssiTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit ssiTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    QString m_labelsFile;
};

} // namespace tav
