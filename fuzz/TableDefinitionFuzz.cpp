// A table definition file is read whatever it holds: its layout gives attribute strings or the
// refusal of a bad Watermark, and its check against a table keeps only fields the table has. A
// definition written from any values reads back with the same sections and keys, each value
// as it was (a line break written as a blank).
// Input: the file to read, then the texts of a definition to write, cut at the bytes 0xFF.
#include "core/AppState.h"
#include "database/DatabaseConnection.h"
#include "database/DatabaseEngine.h"
#include "database/TableDefinitionFile.h"
#include "database/TextDatabase.h"
#include "core/IniFile.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

static void ReadDefinition(const QString &path, const QString &folder)
{
    App().commandLine.gDefinitionFile = path;
    try {
        const DefinitionLayout l = ReadDefinitionLayout();
        for (const QString *attribute : {&l.gDefBackground, &l.gDefBGColor, &l.gDefTableAlign,
                                         &l.gDefTableWidth, &l.gDefRowAlign, &l.gDefHeaderDp}) {
            if (!attribute->isEmpty() && !attribute->startsWith(u' '))
                Broken("an attribute string does not start with a blank", *attribute);
        }
    } catch (const db::DatabaseError &) {
        // a Watermark that is no 16-bit number refuses the build
    }
    // the check against a table of three fields
    WriteBytes(folder + QStringLiteral("t.csv"), "a,b,c\r\n1,2,3\r\n");
    DatabaseConnection &c = Connection();
    c.gDatabase = db::OpenTextFolder(folder);
    CheckTableDefinition();
    if (c.gRecordset)
        c.gRecordset->Close();
    c.gRecordset.reset();
    c.gDatabase.reset();
}

static QString OneLine(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Parts(Bytes(data, size));
    const QString folder = FreshFolder(QStringLiteral("definition"));
    App() = AppState{};
    const QString read = folder + QStringLiteral("read.tdc");
    WriteBytes(read, parts.value(0));
    ReadDefinition(read, folder);

    // a definition of the input's texts
    QStringList texts;
    for (qsizetype i = 1; i < parts.size(); ++i)
        texts << QString::fromUtf8(parts[i]);
    if (texts.isEmpty())
        return 0;
    for (const QString &text : texts) {
        if (!QStringView(text).isValidUtf16())
            return 0;
    }
    const auto text = [&](int i) { return texts.value(i % texts.size()); };
    TableDefinition d;
    d.Name = text(0);
    d.Table = text(1);
    d.Connect = text(2);
    d.Title = text(3);
    d.BackgroundImage = text(4);
    d.BackgroundColor = text(5);
    d.TableCaption = text(6);
    d.TableWidth = text(7);
    d.RowsDp = text(8);
    d.Odbc = true;
    d.ODBCDatabase = text(9);
    d.ODBCDatasource = text(10);
    d.ODBCUserName = text(11);
    for (qsizetype i = 12; i < texts.size(); ++i)
        d.Fields << texts[i];
    const QByteArray bytes = TableDefinitionText(d);
    const IniFile back = IniFile::fromBytes(bytes);
    const QStringList sections{QStringLiteral("Database"), QStringLiteral("Fields"),
                               QStringLiteral("Document"), QStringLiteral("Table"),
                               QStringLiteral("Odbc")};
    if (back.sections() != sections)
        Broken("a definition reads back with other sections", bytes);
    struct Expected
    {
        const char *section;
        const char *key;
        QString value;
    };
    QList<Expected> expected{{"Database", "Name", d.Name},
                             {"Database", "Table", d.Table},
                             {"Database", "Connect", d.Connect},
                             {"Fields", "Count", QString::number(d.Fields.size())},
                             {"Document", "Title", d.Title},
                             {"Document", "BackgroundImage", d.BackgroundImage},
                             {"Document", "BackgroundColor", d.BackgroundColor},
                             {"Table", "TableCaption", d.TableCaption},
                             {"Table", "TableWidth", d.TableWidth},
                             {"Table", "RowsDp", d.RowsDp},
                             {"Odbc", "ODBCDatabase", d.ODBCDatabase},
                             {"Odbc", "ODBCDatasource", d.ODBCDatasource},
                             {"Odbc", "ODBCUserName", d.ODBCUserName}};
    QList<QByteArray> fieldKeys;
    for (qsizetype i = 0; i < d.Fields.size(); ++i)
        fieldKeys << "Field" + QByteArray::number(i + 1);
    for (qsizetype i = 0; i < d.Fields.size(); ++i)
        expected.push_back({"Fields", fieldKeys[i].constData(), d.Fields[i]});
    for (const Expected &e : expected) {
        const QString got = back.value(QLatin1String(e.section), QLatin1String(e.key));
        if (got != OneLine(e.value))
            Broken("a definition value reads back otherwise", OneLine(e.value).toUtf8(),
                   got.toUtf8());
    }
    if (back.keys(QStringLiteral("Fields")).size() != d.Fields.size() + 1)
        Broken("a definition reads back with other field keys", bytes);

    // and it reads as any definition does
    const QString written = folder + QStringLiteral("written.tdc");
    WriteBytes(written, bytes);
    ReadDefinition(written, folder);
    return 0;
}
