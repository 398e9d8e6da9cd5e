/*
 * Takes connect strings apart and puts them together under one rule for braces. OdbcConnectValue
 * doubles each "}" and OdbcConnectPieces halves it again, so a braced value survives the round
 * trip; change the two together.
 */
#include "database/OdbcConnectString.h"

namespace tav::db {

QList<QPair<QString, QString>> OdbcConnectPieces(const QString &text)
{
    QList<QPair<QString, QString>> pieces;
    if (!text.contains(u'='))
        return pieces;
    const qsizetype n = text.size();
    qsizetype at = 0;
    while (at < n) {
        // the key runs to "=" or to the end of the piece
        const qsizetype start = at;
        while (at < n && text[at] != u'=' && text[at] != u';')
            ++at;
        // An empty piece, as between two semicolons, ends here as well.
        if (at >= n || text[at] == u';') {
            ++at; // a piece without "=": skipped
            continue;
        }
        const QString key = text.mid(start, at - start);
        ++at; // "="
        QString value;
        if (at < n && text[at] == u'{') {
            ++at;
            while (at < n) {
                if (text[at] == u'}') {
                    // A doubled brace has to be tested before a single one is taken as the end:
                    // "{a}}b}" gives "a}b". Without a closing brace the value runs to the end of
                    // the text.
                    if (at + 1 < n && text[at + 1] == u'}') {
                        value += u'}';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += text[at++];
            }
            // whatever follows the closing brace up to ";" belongs to no value
            while (at < n && text[at] != u';')
                ++at;
        } else {
            // Only ";" ends an unbraced value, so "PWD=a=b" gives the value "a=b".
            const qsizetype valueStart = at;
            while (at < n && text[at] != u';')
                ++at;
            value = text.mid(valueStart, at - valueStart);
        }
        ++at; // ";"
        if (!key.isEmpty())
            pieces.append({key, value});
    }
    return pieces;
}

QString OdbcConnectValue(const QString &value)
{
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}'))
        return value;
    QString braced = value;
    braced.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + braced + u'}';
}

bool IsPlainOdbcName(const QString &value)
{
    for (const QChar c : value) {
        if (c == u';' || c == u'{' || c == u'}' || c == QChar(0))
            return false;
    }
    return true;
}

std::optional<QString> BuildOdbcConnectString(const QString &user, const QString &password,
                                              const QString &database, bool appPiece)
{
    // The password may hold ";" or braces because it is braced below; only NUL rules it out.
    if (!IsPlainOdbcName(user) || !IsPlainOdbcName(database) || password.contains(QChar(0)))
        return std::nullopt;
    QString text = QStringLiteral("ODBC;");
    // The password is written only along with a user. User "u", password "a;b" and database "d"
    // give "ODBC;UID=u;PWD={a;b};DATABASE=d".
    if (!user.isEmpty())
        text +=
            QStringLiteral("UID=") + user + QStringLiteral(";PWD=") + OdbcConnectValue(password);
    // The piece brings its own leading ";", so without a user an empty piece follows "ODBC;",
    // which OdbcConnectPieces skips.
    if (!database.isEmpty())
        text += QStringLiteral(";DATABASE=") + database;
    if (appPiece)
        text += QStringLiteral(";APP=Velloran");
    return text;
}

} // namespace tav::db
