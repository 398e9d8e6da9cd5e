/*
 * Opens a database by choosing a reader from the connect text, and holds small helpers for field
 * sizes, quoted names and ODBC error states. Failures found here are thrown as DatabaseError with
 * a number that callers can test.
 */
#include "database/DatabaseEngine.h"

#include "database/AccessDatabase.h"
#include "database/DatabaseKinds.h"
#include "database/DbfDatabase.h"
#include "database/ExcelDatabase.h"
#include "database/OdbcDatabase.h"
#include "database/TextDatabase.h"

#include <QFileInfo>

namespace tav::db {

// Sorts an error by its SQL state; without a state the error counts as no ODBC failure at all.
OdbcFailure DatabaseError::Odbc() const
{
    if (m_sqlState.isEmpty())
        return OdbcFailure::None;
    if (m_sqlState == u"IM002")
        return OdbcFailure::SourceNotRegistered;
    if (m_sqlState == u"28000" || m_sqlState == u"08004" || m_sqlState == u"08001")
        return OdbcFailure::LoginRefused;
    if (m_sqlState == u"HYC00" || m_sqlState == u"01S02")
        return OdbcFailure::QueryTimeoutRefused;
    return OdbcFailure::Other;
}

// Size in bytes, or 0 for a type that has no fixed size.
qint32 FixedFieldSize(int type)
{
    switch (type) {
    case dbBoolean:
    case dbByte:
        return 1;
    case dbInteger:
        return 2;
    case dbLong:
    case dbSingle:
        return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
        return 8;
    default:
        return 0;
    }
}

QString QuotedIdentifier(const QString &name, QChar q)
{
    QString doubled = name;
    // Doubling keeps a quote character inside the name from ending it: with a double quote as q,
    // a"b becomes "a""b".
    doubled.replace(q, QString(2, q));
    return q + doubled + q;
}

std::unique_ptr<Database> OpenDatabase(const QString &name, bool, bool, const QString &connect)
{
    // Tested first, because an ODBC name need not be a file and would fail the existence check
    // below.
    if (connect.startsWith(QStringLiteral("ODBC;")) || connect == u"ODBC")
        return OpenOdbcSource(name, connect);
    // An empty connect text means Access.
    const DatabaseKind *kind = connect.isEmpty() ? &KindOf(KindId::Access) : FindKind(connect);
    if (!kind)
        throw DatabaseError(err::KindNotAvailable, connect);
    if (name.isEmpty())
        throw DatabaseError(err::InvalidName, name);
    const QFileInfo info(name);
    if (!info.exists())
        throw DatabaseError(err::FileNotFound, name);
    switch (kind->id) {
    case KindId::Access:
        try {
            return OpenAccessDatabase(name);
        } catch (const DatabaseError &e) {
            // InvalidName keeps its number; any other failure becomes NotADatabase, with the
            // description carried over.
            if (e.Number() == err::InvalidName)
                throw;
            throw DatabaseError(err::NotADatabase, e.Description());
        }
    case KindId::Text:
        return OpenTextFolder(name);
    case KindId::dBase50:
    case KindId::dBaseIV:
    case KindId::dBaseIII:
    case KindId::FoxPro30:
    case KindId::FoxPro26:
    case KindId::FoxPro25:
    case KindId::FoxPro20:
        return OpenDbfFolder(name);
    case KindId::Excel50:
        return OpenExcelWorkbook(name);
    // These kinds open as a folder, whereas Excel50 above opens as a single workbook.
    case KindId::Excel80:
    case KindId::Excel40:
    case KindId::Excel30:
        return OpenExcelFolder(name);
    default:
        throw DatabaseError(err::KindNotAvailable, name);
    }
}

} // namespace tav::db
