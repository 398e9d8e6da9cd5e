#pragma once

#include <QHash>
#include <QString>

namespace tav {

// Display names of command codes, shown after "Undo" and "Repeat".
class OperationNames
{
public:
    OperationNames();
    virtual ~OperationNames() = default;

    void setLanguage(int language) { m_language = language; }
    int Language() const { return m_language; }
    void setOperationCode(qint32 code) { m_code = code; }
    qint32 OperationCode() const { return m_code; }
    // The name of OperationCode in the current language; empty for a code without one.
    QString OperationName() const;
    QString NameOf(qint32 code, int language) const;
    QList<qint32> Codes() const;

private:
    struct Pair {
        QString french;
        QString english;
    };
    QHash<qint32, Pair> m_names;
    int m_language = 2;
    qint32 m_code = 0;
};

} // namespace tav
