/*
 * Merges the command files and the script engines' catalogues into one array indexed by command
 * code, with the Tags tree's groups beside it. Read passes each line's fields through the two
 * parsers and hands the finished row to add, which decides whether it gets its slot. Malformed
 * lines are noted as errors and left out while reading goes on. Links to groups are checked last,
 * and the lookups then hand out pointers into the table's own storage, valid only while the table
 * lives.
 */
#include "platform/CommandCodeTable.h"

#include "platform/EngineCatalogue.h"
#include "platform/TextTables.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

namespace {

// Turns the "-" of an empty field into an empty string, the form that runs() and the group checks
// test for.
QString Field(QStringView field)
{
    return field == u"-" ? QString() : field.toString();
}

} // namespace

const QStringList &CommandCodeTable::EngineCatalogueNames()
{
    static const QStringList names = {
        QStringLiteral("javascript"), QStringLiteral("netscape"), QStringLiteral("objectmodel"),
        QStringLiteral("vbscript"),   QStringLiteral("asp"),      QStringLiteral("ssi"),
        QStringLiteral("coldfusion"),
    };
    return names;
}

// An empty field counts as "-" because EngineCatalogue has already turned its dashes into empty
// strings.
std::optional<CommandArgument> CommandCodeTable::ParseArgument(QStringView field)
{
    CommandArgument argument;
    if (field.isEmpty() || field == u"-")
        return argument;
    // The length test keeps a lone quote from serving as both ends; it goes on to the number parse
    // and fails there. Two quotes with nothing between them give Kind::Text with an empty text,
    // which differs from Kind::None.
    if (field.size() >= 2 && field.front() == u'"' && field.back() == u'"') {
        argument.kind = CommandArgument::Kind::Text;
        argument.text = UnescapeTableField(field.mid(1, field.size() - 2));
        return argument;
    }
    const qsizetype comma = field.indexOf(u',');
    bool ok = false;
    // Without a comma the position is -1, for which left() gives the whole field. "3,1" yields
    // number 3 here and sub-kind 1 below; "3," is refused, as an empty piece is no number.
    argument.number = field.left(comma).toInt(&ok);
    if (!ok || argument.number < 0)
        return std::nullopt;
    if (comma < 0) {
        argument.kind = CommandArgument::Kind::Index;
        return argument;
    }
    const int subKind = field.mid(comma + 1).toInt(&ok);
    if (!ok || subKind < 0)
        return std::nullopt;
    argument.kind = CommandArgument::Kind::KindAndSubKind;
    argument.subKind = subKind;
    return argument;
}

std::optional<CommandCall> CommandCodeTable::ParseRepeat(QStringView field, const CommandCall &tags)
{
    if (field == u"=")
        return tags;
    if (field.isEmpty() || field == u"-")
        return CommandCall{};
    // The first blank splits the field, so a quoted argument may hold blanks: Insert "a b" gives
    // the procedure Insert and the text a b. A procedure without an argument still needs its "-",
    // since a field with no blank is refused.
    const qsizetype space = field.indexOf(u' ');
    if (space <= 0)
        return std::nullopt;
    const std::optional<CommandArgument> argument = ParseArgument(field.mid(space + 1));
    if (!argument)
        return std::nullopt;
    return CommandCall{field.left(space).toString(), *argument};
}

// Stores a row in the slot of its code. The first row to claim a code keeps it, so the order in
// which Read visits the files settles duplicates.
void CommandCodeTable::add(CommandCodeRow row)
{
    // Must come before the indexing: m_rows has LastCode + 1 slots, for codes 0 to 1322.
    if (row.code < 0 || row.code > LastCode) {
        m_errors.append(QStringLiteral("%1: code %2 is out of range").arg(row.source).arg(row.code));
        return;
    }
    std::optional<CommandCodeRow> &slot = m_rows[std::size_t(row.code)];
    if (slot) {
        m_errors.append(QStringLiteral("code %1 is given twice: %2 and %3")
                            .arg(row.code)
                            .arg(slot->source, row.source));
        return;
    }
    // This fault and the next are only reported; the row is stored all the same.
    if (row.french.isEmpty() || row.english.isEmpty())
        m_errors.append(QStringLiteral("%1: code %2 lacks a name").arg(row.source).arg(row.code));
    if (!row.group.isEmpty() && !row.tags.runs())
        m_errors.append(QStringLiteral("%1: code %2 stands in the Tags tree but runs nothing")
                            .arg(row.source)
                            .arg(row.code));
    // Reached by stored rows only, so RowsInFileOrder gets no null from Row.
    m_fileOrder.append(row.code);
    slot = std::move(row);
}

CommandCodeTable CommandCodeTable::Read(const QString &commandsFolder, const QString &enginesFolder,
                                        bool shared)
{
    CommandCodeTable table;
    const QDir commands(commandsFolder);
    // Sorting by name fixes the file order, and with it the winner among duplicates.
    const QStringList files = commands.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);

    for (const QString &file : files) {
        const QString path = commands.filePath(file);
        if (file.startsWith(QLatin1String("groups-"))) {
            ForEachTableRow(path, [&](QStringView line, const QList<QStringView> &fields) {
                bool ok = false;
                // value() gives an empty view when the line is too short, so the field count can
                // be tested afterwards; fields[0] is read only once that count has passed.
                const int order = fields.value(2).toInt(&ok);
                if (fields.size() != 6 || !ok || fields[0].isEmpty() || fields[0] == u"-") {
                    table.m_errors.append(file + QStringLiteral(": malformed group line: ") +
                                          line.toString());
                    return;
                }
                const QString key = fields[0].toString();
                if (table.Group(key)) {
                    table.m_errors.append(file + QStringLiteral(": group %1 is given twice").arg(key));
                    return;
                }
                table.m_groups.append({key, Field(fields[1]), order, Field(fields[3]),
                                       UnescapeTableField(fields[4]),
                                       UnescapeTableField(fields[5]), file});
            });
            continue;
        }
        const bool read =
            ForEachTableRow(path, [&](QStringView line, const QList<QStringView> &fields) {
                bool ok = false;
                const int code = fields.value(0).toInt(&ok);
                const std::optional<CommandArgument> argument =
                    fields.size() == 7 ? ParseArgument(fields[2]) : std::nullopt;
                if (fields.size() != 7 || !ok || !argument) {
                    table.m_errors.append(file + QStringLiteral(": malformed line: ") +
                                          line.toString());
                    return;
                }
                CommandCodeRow row;
                row.code = code;
                row.tags = {Field(fields[1]), *argument};
                // Needs row.tags filled in first, because "=" copies that call.
                const std::optional<CommandCall> repeat = ParseRepeat(fields[3], row.tags);
                if (!repeat) {
                    table.m_errors.append(file + QStringLiteral(": malformed repeat: ") +
                                          line.toString());
                    return;
                }
                row.repeat = *repeat;
                row.group = Field(fields[4]);
                row.french = UnescapeTableField(fields[5]);
                row.english = UnescapeTableField(fields[6]);
                row.source = file;
                table.add(std::move(row));
            });
        if (!read)
            table.m_errors.append(file + QStringLiteral(": cannot be read"));
    }

    // Engines follow the command files, so a command file's row wins over an engine's row of the
    // same code.
    for (const QString &name : EngineCatalogueNames()) {
        const QString path = QDir(enginesFolder).filePath(name + QStringLiteral(".tsv"));
        if (!QFileInfo::exists(path))
            continue;
        QStringList errors;
        // Named fills no error list, so errors stays empty when shared is set.
        const EngineCatalogue catalogue = shared
                                              ? EngineCatalogue::Named(name + QStringLiteral(".tsv"))
                                              : EngineCatalogue::FromFile(path, &errors);
        const QString source = QStringLiteral("engines/") + name + QStringLiteral(".tsv");
        for (const QString &error : errors)
            table.m_errors.append(source + QStringLiteral(": ") + error);
        for (const EngineItem &item : catalogue.items()) {
            if (item.code < 0)
                continue;
            const std::optional<CommandArgument> argument = ParseArgument(item.argument);
            CommandCodeRow row;
            row.code = item.code;
            // A malformed argument is replaced by an empty one just to let the repeat be parsed;
            // the test below then drops the row.
            row.tags = {item.procedure, argument.value_or(CommandArgument{})};
            const std::optional<CommandCall> repeat = ParseRepeat(item.repeat, row.tags);
            if (!argument || !repeat) {
                table.m_errors.append(source +
                                      QStringLiteral(": item %1 has a malformed argument or repeat")
                                          .arg(item.item));
                continue;
            }
            row.repeat = *repeat;
            row.group = item.group;
            row.french = item.french;
            row.english = item.english;
            row.source = source;
            table.add(std::move(row));
        }
    }

    // Waits until all files are read, since a group may be listed before its parent. A group that
    // fails stays in the table.
    for (const TagsGroup &group : table.m_groups) {
        if (!group.parent.isEmpty() && !table.Group(group.parent))
            table.m_errors.append(group.source + QStringLiteral(": group %1 has no parent %2")
                                                     .arg(group.key, group.parent));
    }
    // Covers engine rows too; a row with an unknown group can still be found by its code.
    for (const std::optional<CommandCodeRow> &row : table.m_rows) {
        if (row && !row->group.isEmpty() && !table.Group(row->group))
            table.m_errors.append(row->source + QStringLiteral(": code %1 stands in no group %2")
                                                    .arg(row->code)
                                                    .arg(row->group));
    }
    for (const QString &error : table.m_errors)
        qWarning("command table: %s", qPrintable(error));
    return table;
}

const CommandCodeTable &CommandCodeTable::Program()
{
    static const CommandCodeTable table =
        Read(QStringLiteral(":/commands"), QStringLiteral(":/engines"), true);
    return table;
}

const CommandCodeRow *CommandCodeTable::Row(int code) const
{
    if (code < 0 || code > LastCode)
        return nullptr;
    const std::optional<CommandCodeRow> &row = m_rows[std::size_t(code)];
    return row ? &*row : nullptr;
}

QList<const CommandCodeRow *> CommandCodeTable::Rows() const
{
    QList<const CommandCodeRow *> rows;
    for (const std::optional<CommandCodeRow> &row : m_rows) {
        if (row)
            rows.append(&*row);
    }
    return rows;
}

QList<const CommandCodeRow *> CommandCodeTable::RowsInFileOrder() const
{
    QList<const CommandCodeRow *> rows;
    for (int code : m_fileOrder)
        rows.append(Row(code));
    return rows;
}

// Points into m_groups, which a later append may move; while Read is still adding groups it uses
// the result only as a test of presence.
const TagsGroup *CommandCodeTable::Group(const QString &key) const
{
    for (const TagsGroup &group : m_groups) {
        if (group.key == key)
            return &group;
    }
    return nullptr;
}

} // namespace tav
