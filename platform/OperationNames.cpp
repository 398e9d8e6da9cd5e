#include "platform/OperationNames.h"

#include "platform/CommandCodeTable.h"

namespace tav {

OperationNames::OperationNames()
{
    // the names are those of the command table's rows, the Tags tree's texts too
    for (const CommandCodeRow *row : CommandCodeTable::Program().Rows())
        m_names.insert(row->code, Pair{row->french, row->english});
}

QString OperationNames::NameOf(qint32 code, int language) const
{
    const auto it = m_names.constFind(code);
    if (it == m_names.cend())
        return {};
    return language == 1 ? it->french : it->english;
}

QString OperationNames::OperationName() const
{
    return NameOf(m_code, m_language);
}

QList<qint32> OperationNames::Codes() const
{
    QList<qint32> codes = m_names.keys();
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace tav
