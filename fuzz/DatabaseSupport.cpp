/*
 * Drives a database reader through the engine's interface, from raw input bytes on disk to the
 * text of each value. The walk discards what it reads: a run fails only through Broken, a crash or
 * an exception other than db::DatabaseError.
 */
#include "fuzz/DatabaseSupport.h"

#include "fuzz/FuzzSupport.h"

namespace tav::fuzz {

void ReadWhole(const std::function<std::unique_ptr<db::Database>()> &open)
{
    try {
        const std::unique_ptr<db::Database> database = open();
        // A null database ends the run quietly, whereas a null recordset for a listed table aborts
        // below.
        if (!database)
            return;
        for (const db::TableDef &table : database->TableDefs()) {
            const QList<db::Field> fields = database->TableFields(table.Name);
            const std::unique_ptr<db::Recordset> records = database->OpenRecordset(table.Name);
            if (!records)
                Broken("a table lists but does not open", table.Name);
            const QList<db::Field> recordFields = records->Fields();
            if (recordFields.size() != fields.size())
                Broken("a table's records have other fields than the table", table.Name);
            records->RecordCount();
            if (!fields.isEmpty())
                records->SetIndex(fields.front().Name);
            records->MoveFirst();
            for (qint64 n = 0; !records->Eof(); ++n) {
                // Stops a reader whose Eof never turns true: n counts from 0, so 1,000,001 records
                // are read before the next one aborts.
                if (n > 1'000'000)
                    Broken("a table never ends", table.Name);
                for (int i = 0; i < recordFields.size(); ++i)
                    (void)records->Value(i).toString();
                records->MoveNext();
            }
            records->Close();
        }
        database->Relations();
        database->Close();
    } catch (const db::DatabaseError &) {
        // refused as damaged
    }
}

void ReadWholeFile(const QString &fileName, const QByteArray &bytes,
                   const std::function<std::unique_ptr<db::Database>(const QString &folder,
                                                                     const QString &file)> &open)
{
    // Emptied on each run, so an opener given the whole folder finds no files of an earlier input.
    const QString folder = FreshFolder(QStringLiteral("database"));
    const QString file = folder + fileName;
    WriteBytes(file, bytes);
    // Capturing by reference works because ReadWhole calls the lambda before it returns.
    ReadWhole([&] { return open(folder, file); });
}

} // namespace tav::fuzz
