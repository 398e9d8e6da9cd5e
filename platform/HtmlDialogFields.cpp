/*
 * Turns the table of dialog fields into lists that can be looked up by operation name. FromFile
 * reads the rows in file order, checks each one and either appends a field to its operation or
 * copies in a whole group of fields defined further up. A rejected row is reported and reading
 * goes on with the next. Shared keeps one table for the whole program, and find and asks answer
 * from it without changing it.
 */
#include "platform/HtmlDialogFields.h"

#include "platform/HtmlEngine.h"
#include "platform/TextTables.h"

#include <array>

namespace tav {

namespace {

// The lists by the names the table gives them, in the order of HtmlHistoryList.
constexpr std::array<const char *, HtmlHistoryListCount> ListNames = {
    "ActiveXCodeBase", "AppletsCodeBase", "BackGroundImage",
    "BaseHRef",        "BackGroundSound", "OleObject",
    "Figure",          "FloatingFrames",  "FormAction",
    "FormError",       "FormName",        "Frames",
    "HyperLink",       "Image",           "IsIndex",
    "IsIndexAction",   "LowSrc",          "Maps",
    "MetaContent",     "MetaName",        "DynSrc",
    "TableData",       "Targets",         "Vrml",
};

// Ties the word used in the table's third column to the kind it stands for.
struct KindName
{
    const char16_t *name;
    HtmlFieldKind kind;
};

// A kind missing from this list makes its rows fail with "bad kind, place or list", so a new
// HtmlFieldKind needs its word here as well.
constexpr KindName KindNames[] = {
    {u"content", HtmlFieldKind::Content}, {u"comment", HtmlFieldKind::Comment},
    {u"text", HtmlFieldKind::Text},       {u"number", HtmlFieldKind::Number},
    {u"length", HtmlFieldKind::Length},   {u"datetime", HtmlFieldKind::DateTime},
    {u"choice", HtmlFieldKind::Choice},   {u"check", HtmlFieldKind::Check},
    {u"file", HtmlFieldKind::File},       {u"address", HtmlFieldKind::Address},
    {u"colour", HtmlFieldKind::Colour},   {u"inner", HtmlFieldKind::Inner},
    {u"count", HtmlFieldKind::Count},     {u"item", HtmlFieldKind::Item},
};

// A lone "-" stands for an empty text, which keeps the column present so that the row still counts
// nine fields.
QString Field(QStringView field)
{
    return field == u"-" ? QString() : UnescapeTableField(field);
}

} // namespace

// The index found is the position in ListNames, and -1 tells the caller that the name is unknown.
// The comparison is exact, case included.
int HtmlHistoryListNamed(QStringView name)
{
    for (int i = 0; i < HtmlHistoryListCount; ++i)
        if (name == QLatin1String(ListNames[i]))
            return i;
    return -1;
}

// Without an errors list the messages go to qWarning, so a caller always gets a table, empty if
// the file could not be read.
HtmlDialogFields HtmlDialogFields::FromFile(const QString &path, QStringList *errors)
{
    auto report = [&](const QString &what) {
        if (errors)
            errors->append(what);
        else
            qWarning("item dialogs %s: %s", qPrintable(path), qPrintable(what));
    };
    // A group's rows come in where an operation names the group.
    QHash<QString, QList<HtmlDialogField>> groups;
    HtmlDialogFields table;
    const bool read =
        ForEachTableRow(path, [&](QStringView line, const QList<QStringView> &fields) {
            if (fields.size() != 9 || fields[0].isEmpty() || fields[1].isEmpty()) {
                report(QStringLiteral("malformed line: ") + line.toString());
                return;
            }
            const QString operation = fields[0].toString();
            // Names starting with "@" are kept in the local groups only, so they never appear
            // among the operations and are gone once reading ends.
            QList<HtmlDialogField> &target =
                operation.startsWith(u'@') ? groups[operation] : table.m_fields[operation];
            // A row whose second field starts with "@" stands for all the fields of that group.
            // They are copied as they are at this point, so the group must stand above its use,
            // and rows added to it later do not reach this operation.
            if (fields[1].startsWith(u'@')) {
                const auto group = groups.constFind(fields[1].toString());
                if (group == groups.constEnd()) {
                    report(QStringLiteral("unknown group: ") + line.toString());
                    return;
                }
                target += *group;
                return;
            }
            HtmlDialogField field;
            field.attribute = fields[1].toString();
            bool known = false;
            for (const KindName &k : KindNames) {
                if (fields[2] == QStringView(k.name)) {
                    field.kind = k.kind;
                    known = true;
                }
            }
            bool numeric = true;
            // "-" gives place 0, the attribute list. Place 1 is refused below because it holds
            // that list, so "2" to "9" are the places a value can have to itself.
            field.place = fields[3] == u"-" ? 0 : fields[3].toInt(&numeric);
            field.historyList = fields[4] == u"-" ? -1 : HtmlHistoryListNamed(fields[4]);
            if (!known || !numeric || (field.place != 0 && (field.place < 2 || field.place > 9)) ||
                (fields[4] != u"-" && field.historyList < 0)) {
                report(QStringLiteral("bad kind, place or list: ") + line.toString());
                return;
            }
            field.french = Field(fields[5]);
            field.english = Field(fields[6]);
            field.initial = Field(fields[7]);
            const QString choices = Field(fields[8]);
            if (field.kind == HtmlFieldKind::File || field.kind == HtmlFieldKind::Count) {
                field.values = {choices}; // a filter or a fragment holds bars of its own
            } else if (!choices.isEmpty()) {
                // An entry "Left=left" shows Left and gives the value left. Without "=" the entry
                // serves as both, and only the first "=" divides, so "a=b=c" gives the label a and
                // the value b=c. Labels and values therefore stay the same length.
                for (const QString &entry : choices.split(u'|')) {
                    const qsizetype equals = entry.indexOf(u'=');
                    field.labels << (equals < 0 ? entry : entry.left(equals));
                    field.values << (equals < 0 ? entry : entry.mid(equals + 1));
                }
            }
            // These kinds are not typed, so an empty list would leave nothing to pick.
            if ((field.kind == HtmlFieldKind::Choice || field.kind == HtmlFieldKind::Item) &&
                field.values.isEmpty()) {
                report(QStringLiteral("a choice without choices: ") + line.toString());
                return;
            }
            target.append(std::move(field));
        });
    if (!read)
        report(QStringLiteral("cannot be read"));
    return table;
}

// The table is read at the first call and then kept, with problems going to qWarning since no list
// is passed.
const HtmlDialogFields &HtmlDialogFields::Shared()
{
    static const HtmlDialogFields table = FromFile(QStringLiteral(":/engines/html-dialogs.tsv"));
    return table;
}

// The pointer leads into the table itself, so it holds only as long as the table lives; for Shared
// that is until the program ends.
const QList<HtmlDialogField> *HtmlDialogFields::find(const QString &operation) const
{
    const auto it = m_fields.constFind(operation);
    return it == m_fields.constEnd() ? nullptr : &*it;
}

// The direct lookup comes first. Failing that, every Item field is searched, because an operation
// without rows of its own can still be one of the values offered in another operation's dialog.
bool HtmlDialogFields::asks(const QString &operation) const
{
    if (m_fields.contains(operation))
        return true;
    for (const QList<HtmlDialogField> &fields : m_fields)
        for (const HtmlDialogField &f : fields)
            if (f.kind == HtmlFieldKind::Item && f.values.contains(operation))
                return true;
    return false;
}

} // namespace tav
