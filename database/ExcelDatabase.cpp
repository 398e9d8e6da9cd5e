#include "database/ExcelDatabase.h"

#include "database/MemoryRecordset.h"
#include "database/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace tav::db {

namespace {

// A table of the database: the workbook that holds it and the sheet's place in it.
struct Place
{
    QString path;
    int sheet = 0;
};

// Each workbook is read once, whole, by the reader process, when one of its tables is first
// needed; a damaged one is refused as no database each time it is asked for.
class ExcelDatabase final : public FileDatabase
{
public:
    ExcelDatabase(QString name, bool folder)
        : FileDatabase(name, {}), m_name(name), m_folder(folder)
    {
    }

    const WorkbookContents &Contents(const QString &path) const
    {
        auto it = m_read.find(path);
        if (it == m_read.end())
            it = m_read.insert(path, ReadWorkbook(path));
        if (it->Damaged)
            throw DatabaseError(err::NotADatabase, QFileInfo(path).fileName());
        return *it;
    }

protected:
    QStringList TableNames() const override
    {
        QStringList names;
        if (!m_folder) {
            for (const WorkbookSheet &sheet : Contents(m_name).Sheets)
                names << sheet.Name;
            return names;
        }
        for (const QString &file : Workbooks())
            names << QFileInfo(file).completeBaseName();
        return names;
    }
    std::pair<QList<Field>, Records> ReadTable(const QString &table) const override
    {
        const Place place = Find(table);
        const WorkbookContents &read = Contents(place.path);
        if (place.sheet >= read.Sheets.size())
            return {}; // a workbook without a sheet: a table without fields
        const WorkbookSheet &sheet = read.Sheets.at(place.sheet);
        return {sheet.Fields, sheet.Rows};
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
            const QList<WorkbookSheet> &sheets = Contents(m_name).Sheets;
            for (int at = 0; at < sheets.size(); ++at) {
                if (sheets.at(at).Name == table)
                    return {m_name, at};
            }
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
    mutable QHash<QString, WorkbookContents> m_read;
};

} // namespace

std::unique_ptr<Database> OpenExcelWorkbook(const QString &file)
{
    auto database = std::make_unique<ExcelDatabase>(file, false);
    database->Contents(file); // a file that is no workbook, or a damaged one, is refused at once
    return database;
}

std::unique_ptr<Database> OpenExcelFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        throw DatabaseError(err::FileNotFound, folder);
    return std::make_unique<ExcelDatabase>(folder, true);
}

} // namespace tav::db
