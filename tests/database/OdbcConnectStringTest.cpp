/*
 * Checks both directions of ODBC connect text as plain string work, with no data source involved:
 * splitting a text into key and value pieces, and building one from a user, a password and a
 * database. The splitting cases are flattened to one line for comparison. One building case feeds
 * its result back to the splitter, to show that a quoted password survives the round trip.
 */
#include "database/OdbcConnectString.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

using namespace tav::db;

// The brackets make an empty value and a trailing space visible, as in "PWD=[a=b= c ]".
QString Joined(const QString &text)
{
    QStringList out;
    for (const auto &[key, value] : OdbcConnectPieces(text))
        out << key + u'=' + u'[' + value + u']';
    return out.join(u' ');
}

TEST(OdbcConnectString, SplitsPiecesAtTheirFirstEquals)
{
    struct Row
    {
        const char *text;
        const char *pieces;
    };
    const Row rows[] = {
        {"ODBC;", ""},
        {"no pieces", ""},
        {"ODBC;DSN=Shop;UID=ann;PWD=;DATABASE=sales;APP=Velloran",
         "DSN=[Shop] UID=[ann] PWD=[] DATABASE=[sales] APP=[Velloran]"},
        {"ODBC;PWD=a=b= c ", "PWD=[a=b= c ]"},
        {"ODBC;PWD={semi;colon}}brace};UID=x", "PWD=[semi;colon}brace] UID=[x]"},
        {";;=lost;K=v", "K=[v]"},
        {"PWD={unterminated;UID=x", "PWD=[unterminated;UID=x]"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Joined(QString::fromUtf8(row.text)), QString::fromUtf8(row.pieces)) << row.text;
}

TEST(OdbcConnectString, BuildsThePlainFormAndBracesOnlyAPasswordThatNeedsIt)
{
    EXPECT_EQ(*BuildOdbcConnectString(QStringLiteral("ann"), {}, {}, false),
              QStringLiteral("ODBC;UID=ann;PWD="));
    // With the last argument true the given password is left out and the APP piece is added.
    EXPECT_EQ(*BuildOdbcConnectString({}, QStringLiteral("secret"), QStringLiteral("sales"), true),
              QStringLiteral("ODBC;;DATABASE=sales;APP=Velloran"));
    EXPECT_EQ(*BuildOdbcConnectString(QStringLiteral("ann"), QStringLiteral("a;b}c"),
                                      QStringLiteral("sales"), false),
              QStringLiteral("ODBC;UID=ann;PWD={a;b}}c};DATABASE=sales"));
    // the braced password reads back whole
    const auto pieces = OdbcConnectPieces(
        *BuildOdbcConnectString(QStringLiteral("ann"), QStringLiteral("{x};y"), {}, false));
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[1].second, QStringLiteral("{x};y"));

    // Braces are for the password alone: a user or database holding one of these characters gives
    // no text at all.
    for (const char *bad : {"a;b", "a{b", "a}b"}) {
        EXPECT_FALSE(BuildOdbcConnectString(QString::fromLatin1(bad), {}, {}, false)) << bad;
        EXPECT_FALSE(BuildOdbcConnectString({}, {}, QString::fromLatin1(bad), false)) << bad;
    }
    EXPECT_FALSE(BuildOdbcConnectString(QStringLiteral("a") + QChar(0), {}, {}, false));
}

} // namespace
} // namespace tav::test
