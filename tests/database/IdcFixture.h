#pragma once

#include "tests/database/OdbcFixture.h"

#include "database/DatabaseEngine.h"
#include "database/IdcFileSet.h"

#include "core/AppState.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <memory>

namespace tav::test {

// The clients of a small shop: a required text with a default, a required number with a
// default, a date, a Boolean, a text taking its values from the cities table, and a memo.
inline const char *kClientsSql = R"(
CREATE TABLE cities (code VARCHAR(10) PRIMARY KEY, label VARCHAR(30));
INSERT INTO cities VALUES ('LYN', 'Lyon'), ('PAR', 'Paris');
CREATE TABLE empty_cities (code VARCHAR(10) PRIMARY KEY);
CREATE TABLE labels (code VARCHAR(10));
INSERT INTO labels VALUES ('R&D <1>'), (NULL), ('R&D <1>');
CREATE TABLE clients (name VARCHAR(40) NOT NULL DEFAULT 'Nobody',
  amount DOUBLE NOT NULL DEFAULT 0, since DATE, active BIT,
  city VARCHAR(10) REFERENCES cities(code), notes TEXT);
)";

// A connector build over the clients table as the dialog gathers it, written below the test's
// home folder: the front page in web/, the template and query file in scripts/.
class IdcFixture : public OdbcFixture
{
protected:
    void SetUp() override
    {
        OdbcFixture::SetUp();
        if (IsSkipped())
            return;
        App() = AppState{};
        GeneralSettings &s = App().settings;
        s.gCharacterSet = QStringLiteral("ISO-8859-1");
        s.gUserDefault = true;
        s.gUserName = QStringLiteral("Ann Smith");
        s.gUserEMail = QStringLiteral("ann@example.org");
        s.gSaveFormat = 1;
        MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kClientsSql));
        database = db::OpenDatabase(QStringLiteral("Shop"), false, false, QStringLiteral("ODBC;"));
        QDir().mkpath(HomePath(QStringLiteral("web")));
        QDir().mkpath(HomePath(QStringLiteral("scripts")));
        build = ClientsBuild();
        build.Database = database.get();
    }
    void TearDown() override
    {
        if (database)
            database->Close();
        OdbcFixture::TearDown();
    }

    IdcBuild ClientsBuild() const
    {
        IdcBuild b;
        b.Title = QStringLiteral("Clients");
        b.Caption = QStringLiteral("Nos clients – liste");
        b.TableName = QStringLiteral("clients");
        const auto field = [](const char *name, int type, const char *size, const char *def,
                              bool required) {
            IdcField f;
            f.Name = QString::fromLatin1(name);
            f.Type = type;
            f.Size = QString::fromLatin1(size);
            f.DefaultValue = QString::fromLatin1(def);
            f.Required = required;
            return f;
        };
        IdcField city = field("city", db::dbText, "10", "", false);
        city.SourceTable = QStringLiteral("cities");
        city.SourceField = QStringLiteral("code");
        b.Fields = {field("name", db::dbText, "40", "Nobody", true),
                    field("amount", db::dbDouble, "8", "0", true),
                    field("since", db::dbDate, "16", "", false),
                    field("active", db::dbBoolean, "1", "", false),
                    city,
                    field("notes", db::dbMemo, "0", "", false)};
        b.SearchFields = {b.Fields[0], b.Fields[4], b.Fields[3], b.Fields[5]};
        b.H.HBGColor = QStringLiteral(" bgcolor=\"#FFFFFF\"");
        b.H.HTableAlign = QStringLiteral(" align=center");
        b.H.HTableBorder = QStringLiteral(" border=1");
        b.H.HRowVAlign = QStringLiteral(" valign=top");
        b.H.HHeaderAlign = QStringLiteral(" align=left");
        b.Datasource = QStringLiteral("Shop");
        b.Files.myIISHtmFile = HomePath(QStringLiteral("web/clients.htm"));
        b.Files.myIISHtxFile = HomePath(QStringLiteral("scripts/clients.htx"));
        b.Files.myIISIdcFile = HomePath(QStringLiteral("scripts/clients.idc"));
        return b;
    }

    // The expected text with today's date and year put in, its lines joined by "\n".
    static QString Expected(const char *text)
    {
        QString s = QString::fromUtf8(text);
        s.replace(QStringLiteral("{DATE}"),
                  QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
        s.replace(QStringLiteral("{YEAR}"), QString::number(QDate::currentDate().year()));
        return s;
    }
    // The bytes of a file the connector reads: CR LF after every line, Windows-1252.
    static QByteArray ConnectorBytes(const QString &text)
    {
        QByteArray bytes = text.toUtf8();
        bytes.replace("\n", "\r\n");
        bytes.replace("\xE2\x80\x93", "\x96"); // the en dash
        return bytes;
    }
    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    std::unique_ptr<db::Database> database;
    IdcBuild build;
};

} // namespace tav::test
