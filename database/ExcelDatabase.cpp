#include "database/ExcelDatabase.h"

#include "database/MemoryRecordset.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace tav::db {

namespace {

// One open workbook, closed with its owner.
class Workbook
{
public:
    explicit Workbook(const QString &path)
    {
        if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK) {
            m_handle = nullptr;
            throw DatabaseError(err::NotADatabase, QFileInfo(path).fileName());
        }
    }
    ~Workbook()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    QStringList Sheets() const
    {
        unsigned int count = 0;
        freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count);
        QStringList names;
        for (unsigned short i = 0; i < count; ++i) {
            const char *name = nullptr;
            freexl_get_worksheet_name(m_handle, i, &name);
            names << QString::fromUtf8(name ? name : "");
        }
        return names;
    }

    // The sheet's fields (from its first row, typed by the second) and its other rows.
    std::pair<QList<Field>, Records> Read(int sheet) const
    {
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(sheet)) !=
                FREEXL_OK ||
            freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK)
            throw DatabaseError(err::NotADatabase, QString::number(sheet));
        QList<Field> fields;
        Records records;
        for (unsigned int r = 0; r < rows; ++r) {
            QList<QVariant> values;
            QList<int> types;
            for (unsigned short c = 0; c < columns; ++c) {
                const auto [value, type] = Cell(r, c);
                values << value;
                types << type;
            }
            if (r == 0) {
                for (const QVariant &name : std::as_const(values)) {
                    Field f;
                    f.Name = name.toString();
                    f.Size = 255;
                    fields << f;
                }
            } else {
                if (r == 1) {
                    for (int c = 0; c < fields.size(); ++c)
                        fields[c].Type = types[c];
                }
                records << values;
            }
        }
        return {fields, records};
    }

private:
    std::pair<QVariant, int> Cell(unsigned int row, unsigned short column) const
    {
        FreeXL_CellValue cell;
        if (freexl_get_cell_value(m_handle, row, column, &cell) != FREEXL_OK)
            return {QVariant(), dbText};
        switch (cell.type) {
        case FREEXL_CELL_INT:
            return {cell.value.int_value, dbLong};
        case FREEXL_CELL_DOUBLE:
            return {cell.value.double_value, dbDouble};
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return {QString::fromUtf8(cell.value.text_value), dbText};
        case FREEXL_CELL_DATE:
            return {QDate::fromString(QString::fromLatin1(cell.value.text_value), Qt::ISODate),
                    dbDate};
        case FREEXL_CELL_DATETIME:
            return {QDateTime::fromString(QString::fromLatin1(cell.value.text_value),
                                          QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                    dbDate};
        case FREEXL_CELL_TIME:
            return {QString::fromLatin1(cell.value.text_value), dbDate};
        default:
            return {QVariant(), dbText};
        }
    }

    const void *m_handle = nullptr;
};

// A table of the database: the workbook that holds it and the sheet's place in it.
struct Place
{
    QString path;
    int sheet = 0;
};

class ExcelDatabase final : public FileDatabase
{
public:
    ExcelDatabase(QString name, bool folder)
        : FileDatabase(name, {}), m_name(name), m_folder(folder)
    {
    }

protected:
    QStringList TableNames() const override
    {
        if (!m_folder)
            return Workbook(m_name).Sheets();
        QStringList names;
        for (const QString &file : Workbooks())
            names << QFileInfo(file).completeBaseName();
        return names;
    }
    std::pair<QList<Field>, Records> ReadTable(const QString &table) const override
    {
        const Place place = Find(table);
        return Workbook(place.path).Read(place.sheet);
    }

private:
    QStringList Workbooks() const
    {
        return QDir(m_name).entryList({QStringLiteral("*.xls")}, QDir::Files | QDir::Readable,
                                      QDir::Name | QDir::IgnoreCase);
    }
    // Only a sheet of the workbook, or a workbook of the folder, is a table.
    Place Find(const QString &table) const
    {
        if (!m_folder) {
            const qsizetype at = Workbook(m_name).Sheets().indexOf(table);
            if (at >= 0)
                return {m_name, int(at)};
        } else {
            for (const QString &file : Workbooks()) {
                if (QFileInfo(file).completeBaseName() == table)
                    return {QDir(m_name).filePath(file), 0};
            }
        }
        throw DatabaseError(err::ObjectNotFound, table);
    }

    QString m_name;
    bool m_folder;
};

} // namespace

std::unique_ptr<Database> OpenExcelWorkbook(const QString &file)
{
    Workbook check(file); // a file that is no workbook is refused at once
    return std::make_unique<ExcelDatabase>(file, false);
}

std::unique_ptr<Database> OpenExcelFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        throw DatabaseError(err::FileNotFound, folder);
    return std::make_unique<ExcelDatabase>(folder, true);
}

} // namespace tav::db
