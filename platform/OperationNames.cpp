#include "platform/OperationNames.h"

#include "platform/TextProvider.h"

namespace tav {

OperationNames::OperationNames()
{
    for (const BilingualRow &row : ReadBilingualTable(QStringLiteral(":/texts/OperationNames.tsv"))) {
        bool ok = false;
        const qint32 code = row.name.toInt(&ok);
        if (!ok || m_names.contains(code)) {
            qWarning("OperationNames: bad or repeated code %s", qPrintable(row.name));
            continue;
        }
        m_names.insert(code, Pair{row.french, row.english});
    }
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
