/*
 * Presents one Access file through two open handles: an ODBC database that delivers the rows and a
 * libmdb handle that describes tables, fields and relations. OpenAccessDatabase opens both and
 * gives them to AccessDatabase, which sends each call to one or the other. OpenRecordset joins
 * them by wrapping the driver's records with the field list read from the file. Catalogue entries
 * belong to the libmdb handle and are read afresh for each request, so they must not be kept
 * between calls.
 */
#include "database/AccessDatabase.h"

#include "database/OdbcDatabase.h"

#include <mdbtools.h>

#include <QFile>

namespace tav::db {

namespace {

constexpr int kSystemObject = 2;

struct HandleCloser
{
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
using MdbFile = std::unique_ptr<MdbHandle, HandleCloser>;

struct TableFreer
{
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};
using MdbTable = std::unique_ptr<MdbTableDef, TableFreer>;

// Translates a libmdb column type to the code stored in Field::Type. FixedFieldSize works on the
// translated code, SizeOf on the original one.
int TypeCode(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL:
        return dbBoolean;
    case MDB_BYTE:
        return dbByte;
    case MDB_INT:
        return dbInteger;
    case MDB_LONGINT:
        return dbLong;
    case MDB_MONEY:
        return dbCurrency;
    case MDB_FLOAT:
        return dbSingle;
    case MDB_DOUBLE:
    case MDB_NUMERIC: // a decimal: the nearest of the codes the generators know
        return dbDouble;
    case MDB_DATETIME:
        return dbDate;
    case MDB_BINARY:
    case MDB_OLE:
        return dbLongBinary;
    case MDB_MEMO:
        return dbMemo;
    default: // text, and the replication identifiers, which read as text
        return dbText;
    }
}

// The size a field reports: the characters of a text, the bytes of a fixed-size value.
qint32 SizeOf(const MdbColumn &column, bool jet3)
{
    // A text of 50 characters has a col_size of 100 in Jet 4 and 50 in Jet 3; both report 50. Memo
    // and OLE columns have no fixed length and report 0.
    switch (column.col_type) {
    case MDB_TEXT:
        // Jet 4 keeps two bytes a character in its sizes
        return jet3 ? column.col_size : column.col_size / 2;
    case MDB_MEMO:
    case MDB_OLE:
        return 0;
    default:
        return column.col_size;
    }
}

QString Property(const MdbColumn &column, const char *key)
{
    // A missing property comes back as null and becomes an empty string, so callers cannot tell it
    // from one stored empty.
    const char *value = mdb_col_get_prop(&column, key);
    return value ? QString::fromUtf8(value) : QString();
}

bool IsYes(const QString &value)
{
    // Anything else counts as no, an empty text included, so a field without a Required property
    // is optional.
    return value.compare(u"yes", Qt::CaseInsensitive) == 0 || value == u"1" ||
           value.compare(u"true", Qt::CaseInsensitive) == 0;
}

// Replaces only the field list of the wrapped records and forwards the rest. Value() passes its
// index straight to the driver, so the list must have the driver's column order, or values would
// appear under the wrong field.
class AccessRecordset final : public Recordset
{
public:
    AccessRecordset(std::unique_ptr<Recordset> records, QList<Field> fields)
        : m_records(std::move(records)), m_fields(std::move(fields))
    {
    }
    QList<Field> Fields() const override { return m_fields; }
    qint64 RecordCount() override { return m_records->RecordCount(); }
    void SetIndex(const QString &name) override { m_records->SetIndex(name); }
    QString Index() const override { return m_records->Index(); }
    void MoveFirst() override { m_records->MoveFirst(); }
    void MoveNext() override { m_records->MoveNext(); }
    bool Eof() const override { return m_records->Eof(); }
    QVariant Value(int field) const override { return m_records->Value(field); }
    void Close() override { m_records->Close(); }

private:
    std::unique_ptr<Recordset> m_records;
    QList<Field> m_fields;
};

class AccessDatabase final : public Database
{
public:
    AccessDatabase(MdbFile file, std::unique_ptr<Database> records)
        : m_file(std::move(file)), m_records(std::move(records))
    {
    }
    QString Name() const override { return m_records->Name(); }
    QString Connect() const override { return m_records->Connect(); }
    void SetQueryTimeout(int seconds) override { m_records->SetQueryTimeout(seconds); }

    QList<TableDef> TableDefs() override
    {
        QList<TableDef> tables;
        for (MdbCatalogEntry *entry : Catalog()) {
            TableDef t;
            t.Name = QString::fromUtf8(entry->object_name);
            t.Attributes = mdb_is_system_table(entry) ? kSystemObject : 0;
            MdbTable table(mdb_read_table(entry));
            // A table whose definition cannot be read stays in the list, with -1 as its record
            // count.
            t.RecordCount = table ? qint64(table->num_rows) : -1;
            tables << t;
        }
        return tables;
    }

    QList<Field> TableFields(const QString &name) override
    {
        MdbTable table = Table(name);
        QList<Field> fields;
        // A table that is not found and one whose columns cannot be read raise the same error.
        if (!table || !mdb_read_columns(table.get()))
            throw DatabaseError(
                err::ObjectNotFound,
                QStringLiteral("'%1' : table introuvable / table not found").arg(name));
        const bool jet3 = IS_JET3(m_file.get());
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            const auto *column =
                static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
            Field f;
            f.Name = QString::fromUtf8(column->name);
            f.Type = TypeCode(column->col_type);
            // the file keeps no size for some fixed-size types (numeric, Yes/No)
            f.Size = FixedFieldSize(f.Type) > 0 ? FixedFieldSize(f.Type) : SizeOf(*column, jet3);
            f.Required = IsYes(Property(*column, "Required"));
            f.DefaultValue = Property(*column, "DefaultValue");
            f.ValidationText = Property(*column, "ValidationText");
            const QString zeroLength = Property(*column, "AllowZeroLength");
            // Unlike Required, a missing property means yes here: only a value that is present and
            // not a yes forbids empty texts.
            f.AllowZeroLength = zeroLength.isEmpty() || IsYes(zeroLength);
            if (column->is_long_auto)
                f.Attributes |= dbAutoIncrField;
            fields << f;
        }
        return fields;
    }

    // The relations Access keeps in its MSysRelationships table, one row a field pair.
    QList<Relation> Relations() override
    {
        QList<Relation> relations;
        MdbTable table = Table(QStringLiteral("MSysRelationships"));
        if (!table || !mdb_read_columns(table.get()))
            return relations;
        // libmdb writes each fetched row into these buffers, so they must keep their size and
        // place until the loop ends. The four arrays start out sharing one block; the non-const
        // data() below detaches them, giving each column memory of its own.
        std::vector<QByteArray> bound(4, QByteArray(MDB_BIND_SIZE, '\0'));
        int lengths[4] = {};
        const char *names[4] = {"szRelationship", "szReferencedObject", "szObject", "szColumn"};
        for (int i = 0; i < 4; ++i) {
            // If a column cannot be bound, the list goes back empty instead of holding incomplete
            // relations.
            if (mdb_bind_column_by_name(table.get(), const_cast<gchar *>(names[i]),
                                        bound[size_t(i)].data(), &lengths[i]) < 0)
                return relations;
        }
        QByteArray referenced(MDB_BIND_SIZE, '\0');
        int referencedLength = 0;
        if (mdb_bind_column_by_name(table.get(), const_cast<gchar *>("szReferencedColumn"),
                                    referenced.data(), &referencedLength) < 0)
            return relations;
        mdb_rewind_table(table.get());
        // The reported length cuts off what an earlier, longer value may have left in the buffer.
        // A negative length would make fromUtf8 read up to the first zero byte, hence the lower
        // limit of 0.
        const auto text = [](const QByteArray &buffer, int length) {
            return QString::fromUtf8(buffer.constData(), qMax(0, length));
        };
        while (mdb_fetch_row(table.get())) {
            const QString name = text(bound[0], lengths[0]);
            const QString source = text(bound[1], lengths[1]);
            const QString foreign = text(bound[2], lengths[2]);
            // Rows agreeing in name and both tables belong to one relation. Two rows for a key of
            // two fields thus give one Relation with two pairs in Fields, the referenced column
            // first in each.
            auto it = std::find_if(relations.begin(), relations.end(), [&](const Relation &r) {
                return r.Name == name && r.Table == source && r.ForeignTable == foreign;
            });
            if (it == relations.end()) {
                relations.push_back({name, source, foreign, {}});
                // Appending may move the list's storage, so the iterator is taken anew.
                it = relations.end() - 1;
            }
            it->Fields.push_back({text(referenced, referencedLength), text(bound[3], lengths[3])});
        }
        return relations;
    }

    std::unique_ptr<Recordset> OpenRecordset(const QString &table) override
    {
        // Reading the fields first means an unknown table throws before the driver opens any
        // records.
        QList<Field> fields = TableFields(table);
        return std::make_unique<AccessRecordset>(m_records->OpenRecordset(table),
                                                 std::move(fields));
    }

    void Close() override
    {
        m_records->Close();
        // From here Catalog() finds no handle and returns nothing: TableDefs and Relations give
        // empty lists, and TableFields throws.
        m_file.reset();
    }

private:
    QList<MdbCatalogEntry *> Catalog()
    {
        QList<MdbCatalogEntry *> entries;
        if (!m_file || !mdb_read_catalog(m_file.get(), MDB_TABLE))
            return entries;
        for (unsigned int i = 0; i < m_file->num_catalog; ++i) {
            // The pointers are only borrowed; the next mdb_read_catalog on this handle frees the
            // entries and builds new ones.
            auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(m_file->catalog, i));
            if (entry->object_type == MDB_TABLE)
                entries << entry;
        }
        return entries;
    }

    MdbTable Table(const QString &name)
    {
        for (MdbCatalogEntry *entry : Catalog()) {
            // The name must match exactly, upper and lower case included. System tables are
            // searched too, which is how Relations finds MSysRelationships.
            if (QString::fromUtf8(entry->object_name) == name)
                return MdbTable(mdb_read_table(entry));
        }
        return {};
    }

    // Members are destroyed in reverse order, so the records go before the file handle, as in
    // Close().
    MdbFile m_file;
    std::unique_ptr<Database> m_records;
};

} // namespace

std::unique_ptr<Database> OpenAccessDatabase(const QString &path)
{
    // The driver must be registered with ODBC under this name. If libmdb then cannot open the
    // file, the exception also releases the ODBC database already opened.
    std::unique_ptr<Database> records =
        OpenOdbcFile(QStringLiteral("MDBTools"), QStringLiteral("DBQ"), path);
    MdbFile file(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!file)
        throw DatabaseError(err::NotADatabase, path);
    return std::make_unique<AccessDatabase>(std::move(file), std::move(records));
}

} // namespace tav::db
