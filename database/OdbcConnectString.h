#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace tav::db {

// The pieces of a connect string, in order: "key=value" split at the first "=". A value that
// begins with "{" runs to its closing "}" ("}}" stands for one "}") and may hold ";".
// Pieces without "=" (the leading "ODBC") are left out.
QList<QPair<QString, QString>> OdbcConnectPieces(const QString &text);

// A value as the connect string carries it: braced ("}" doubled) when it holds ";", "{" or
// "}", else unchanged.
QString OdbcConnectValue(const QString &value);

// Whether a user, database or data source name can go into a connect string unbraced: it holds
// none of ";", "{", "}" and NUL (the drivers read braces literally there).
bool IsPlainOdbcName(const QString &value);

// "ODBC;" + "UID=user;PWD=password" + ";DATABASE=database" + ";APP=Velloran", each piece only
// when given; nothing when the user or the database cannot go in unbraced.
std::optional<QString> BuildOdbcConnectString(const QString &user, const QString &password,
                                              const QString &database, bool appPiece);

} // namespace tav::db
