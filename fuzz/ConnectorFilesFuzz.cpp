// The connector files of the three kinds, written from any fields (names, types, sizes,
// default values) and any values of the dialog (title, caption, data source, login): a value
// never adds a line of its own to the query file, where a line is a directive of the server
// (a data source, a template, a statement), so a query file that is written holds exactly the
// lines the writer made, and the build that cannot keep to that is refused.
// Input: the texts cut at the bytes 0xFF; the first byte of each field's text picks its type.
#include "database/DatabaseEngine.h"
#include "database/IdcFileSet.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>

#include <iterator>

using namespace tav;
using namespace tav::fuzz;

static QStringList QueryLines(const IdcBuild &build)
{
    switch (build.Kind) {
    case 0:
        return IdcDynamicDisplayQuery(build);
    case 1:
        return IdcSearchQuery(build);
    default:
        return IdcInsertQuery(build);
    }
}

static QStringList TemplateLines(const IdcBuild &build)
{
    switch (build.Kind) {
    case 0:
        return IdcDynamicDisplayTemplate(build);
    case 1:
        return IdcSearchTemplate(build);
    default:
        return IdcInsertTemplate(build);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    if (bytes.isEmpty())
        return 0;
    const QStringList texts = Texts(bytes.mid(1));
    for (const QString &text : texts) {
        if (!QStringView(text).isValidUtf16())
            return 0;
    }
    const QString folder = FreshFolder(QStringLiteral("connector"));
    IdcBuild build;
    build.Kind = quint8(bytes[0]) % 3;
    build.Title = texts.value(0);
    build.Caption = texts.value(1);
    build.TableName = texts.value(2);
    build.Datasource = texts.value(3);
    build.UserName = texts.value(4);
    build.Password = texts.value(5);
    build.Files = {folder + QStringLiteral("page.htm"), folder + QStringLiteral("page.htx"),
                   folder + QStringLiteral("page.idc")};
    static const int types[] = {db::dbBoolean,  db::dbByte,       db::dbInteger, db::dbLong,
                                db::dbCurrency, db::dbSingle,     db::dbDouble,  db::dbDate,
                                db::dbText,     db::dbLongBinary, db::dbMemo};
    for (qsizetype i = 6; i + 1 < texts.size(); i += 2) {
        IdcField field;
        const QString &name = texts[i];
        field.Type = types[(name.isEmpty() ? 0 : name.front().unicode()) % std::size(types)];
        field.Name = name;
        field.DefaultValue = texts[i + 1];
        field.Size = QString::number(texts[i + 1].size());
        field.Required = (i / 2) % 2 == 0;
        build.Fields << field;
        if ((i / 2) % 3 == 0)
            build.SearchFields << field;
    }
    if (build.Fields.isEmpty())
        return 0;

    // the texts are only built: every line of the lists stands alone
    (void)TemplateLines(build);
    const QStringList query = QueryLines(build);

    BuildIdcFiles(build, nullptr);
    QFile written(build.Files.myIISIdcFile);
    if (!written.open(QIODevice::ReadOnly))
        return 0; // refused: nothing the server would read
    const QByteArray file = written.readAll();
    const qsizetype lines = file.count("\r\n");
    if (lines != query.size() || file.count('\n') != lines || file.count('\r') != lines)
        Broken("a value adds lines of its own to the query file", file);
    return 0;
}
