/*
 * Turns a folder of tab-separated tables into a CommandTable and answers lookups on it. Reader
 * loads the database kinds first, since a "kinds:" row in a later table is expanded from them,
 * then the menus, the menu rows and the toolbar rows. A line that does not parse becomes an entry
 * in errors and is skipped, so the rest of the table still loads. The lookups walk the menu rows
 * before the toolbar buttons, and Commands() keeps one table for the whole run.
 */
#include "mainwindow/CommandTable.h"

#include "platform/TextTables.h"

namespace tav {

// Array "mnuFrames" with index 1 gives "mnuFrames(1)".
QString CommandRow::objectName() const
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

namespace {

// The menu tables, in the order of the menus that hold their arrays.
const char *const kMenuFiles[] = {"file",    "edit",  "view",   "html", "math",
                                  "wizards", "tools", "window", "help", "popups"};

// "-" stands for an empty field.
QString Field(const QList<QStringView> &fields, int at)
{
    // value() gives an empty view when the position is past the end, where operator[] would
    // assert.
    const QStringView field = fields.value(at);
    return field == u"-" ? QString() : UnescapeTableField(field);
}

struct DatabaseKind
{
    QString kind;
    QString caption;
    QStringList versions;
};

class Reader
{
public:
    Reader(CommandTable &table, const QString &folder) : m_table(table), m_folder(folder) {}

    // Must run before ReadRows: a "kinds:" row met while m_kinds is empty expands to nothing.
    void ReadKinds()
    {
        ReadFile(
            QStringLiteral("databases"), [this](QStringView line, const QList<QStringView> &f) {
                // Kind, caption and at least one version; each field from the third on is a
                // version, so a line of five fields gives three.
                if (f.size() < 3) {
                    Error(QStringLiteral("database kind without versions: ") + line.toString());
                    return;
                }
                DatabaseKind kind{f[0].toString(), UnescapeTableField(f[1]), {}};
                for (int i = 2; i < f.size(); ++i)
                    kind.versions << UnescapeTableField(f[i]);
                m_kinds << kind;
            });
    }

    void ReadMenus()
    {
        ReadFile(QStringLiteral("menus"), [this](QStringView line, const QList<QStringView> &f) {
            // Parsed before the field count is checked, hence value(5) and not f[5].
            const std::optional<quint32> shows = ParseNeeds(f.value(5));
            if (f.size() != 7 || !shows) {
                Error(QStringLiteral("malformed menu: ") + line.toString());
                return;
            }
            // Words other than "bar" and "shown" read as false without an error. SkipEmptyParts
            // keeps a doubled space from adding an array with an empty name.
            m_table.menus.append({f[0].toString(), UnescapeTableField(f[1]), Field(f, 2),
                                  f[3] == u"bar", f[4] == u"shown", *shows,
                                  f[6].toString().split(u' ', Qt::SkipEmptyParts)});
        });
    }

    void ReadRows(const QString &file, QList<CommandRow> &into, bool buttons)
    {
        ReadFile(file, [&](QStringView line, const QList<QStringView> &f) {
            if (f.size() != (buttons ? 13 : 11)) {
                Error(file + QStringLiteral(": malformed row: ") + line.toString());
                return;
            }
            CommandRow row;
            if (!ParseRow(f, row, buttons)) {
                Error(file + QStringLiteral(": unreadable row: ") + line.toString());
                return;
            }
            // The directive itself is not kept as a row; its submenu openers take its place in the
            // list.
            if (row.target.startsWith(u"kinds:"))
                AddKinds(row, into);
            else
                into.append(row);
        });
    }

private:
    // An unreadable file costs one error entry, and reading goes on with the next file.
    template <typename Fn> void ReadFile(const QString &name, Fn row)
    {
        const QString path = m_folder + u'/' + name + QStringLiteral(".tsv");
        if (!ForEachTableRow(path, row))
            Error(QStringLiteral("cannot read ") + path);
    }

    void Error(const QString &what) { m_table.errors << what; }

    static bool ParseRow(const QList<QStringView> &f, CommandRow &row, bool buttons)
    {
        // toInt reports failure only through this flag, because 0 is also a valid index. The row
        // may be half filled when false is returned; ReadRows then drops it.
        bool numeric = false;
        row.array = f[0].toString();
        row.index = f[1].toInt(&numeric);
        row.name = f[2].toString();
        row.french = Field(f, 3);
        row.english = Field(f, 4);
        row.shortcut = Field(f, 5);
        const QStringView state = f[6];
        // A substring test, so both words can stand in the field in either order.
        row.off = state.contains(u"off");
        row.hidden = state.contains(u"hidden");
        const std::optional<quint32> needs = ParseNeeds(f[7]);
        const std::optional<quint32> shows = ParseNeeds(f[8]);
        if (!numeric || row.array.isEmpty() || row.name.isEmpty() || !needs || !shows)
            return false;
        row.needs = *needs;
        row.shows = *shows;

        const QStringView refusal = f[9];
        if (refusal == u"guard") {
            row.refusal = CommandRefusal::ReadOnlyGuard;
        } else if (refusal.startsWith(u"beep:")) {
            // Skips the five characters of "beep:"; what follows is parsed like the needs column.
            const std::optional<quint32> click = ParseNeeds(refusal.mid(5));
            if (!click)
                return false;
            row.refusal = CommandRefusal::Beep;
            row.clickNeeds = *click;
        } else if (refusal != u"-") {
            return false;
        }

        const QStringView action = f[10];
        if (action == u"separator") {
            row.action = CommandAction::Separator;
            // Field() has turned a "-" caption into an empty one, so the dash is put back for a
            // separator.
            if (row.french.isEmpty())
                row.french = QStringLiteral("-");
        } else if (action == u"run") {
            row.action = CommandAction::Run;
        } else if (action == u"none") {
            row.action = CommandAction::None;
        } else if (action.startsWith(u"submenu:")) {
            row.action = CommandAction::Submenu;
            row.target = action.mid(8).toString();
        } else if (action.startsWith(u"tool:")) {
            row.action = CommandAction::Tool;
            row.target = action.mid(5).toString();
        } else if (action.startsWith(u"kinds:")) {
            // Keeps the "kinds:" prefix, by which ReadRows recognises the directive. The action
            // stays at its default until AddKinds sets it on each opener.
            row.target = action.toString();
        } else {
            return false;
        }
        if (buttons) {
            row.key = Field(f, 11);
            row.picture = f[12] == u"-" ? 0 : f[12].toInt();
        }
        return true;
    }

    // One submenu per database kind from the row's index on, "mnu" + kind + the tool's suffix,
    // each holding the kind's versions; every version runs its handler ("run") or waits for
    // the tool named.
    void AddKinds(const CommandRow &directive, QList<CommandRow> &into)
    {
        // split keeps empty parts, so "kinds::run" still has three: the prefix, an empty suffix
        // and "run".
        const QStringList parts = directive.target.split(u':');
        if (parts.size() != 3) {
            Error(QStringLiteral("malformed kinds: ") + directive.target);
            return;
        }
        int index = directive.index;
        for (const DatabaseKind &kind : std::as_const(m_kinds)) {
            // The copy carries over the array, needs, shows, refusal and the design state, so the
            // openers all follow the directive's conditions.
            CommandRow opener = directive;
            // A directive at index 2 with five kinds takes 2 to 6, so the array's next row has to
            // start at 7 or later.
            opener.index = index++;
            opener.name = kind.kind;
            opener.french = kind.caption;
            opener.action = CommandAction::Submenu;
            // The handler rows in DatabaseMenuHandlers.cpp are keyed by names of this form, so
            // kind and suffix must match them to the letter.
            opener.target = QStringLiteral("mnu") + kind.kind + parts[1];
            into.append(opener);
            for (int v = 0; v < kind.versions.size(); ++v) {
                CommandRow version;
                version.array = opener.target;
                version.index = v;
                // Names count from 1 while indexes count from 0: index 0 is "Version1".
                version.name = QStringLiteral("Version%1").arg(v + 1);
                version.french = kind.versions[v];
                if (parts[2] == u"run") {
                    version.action = CommandAction::Run;
                } else {
                    version.action = CommandAction::Tool;
                    version.target = parts[2];
                }
                // Held back from the list being filled, so that the opener's array is not broken
                // up by its submenus' rows.
                m_versions.append(version);
            }
        }
    }

public:
    // The version submenus follow the arrays of the tool menus.
    QList<CommandRow> m_versions;

private:
    // A reference to the caller's table, which must outlive the reader.
    CommandTable &m_table;
    QString m_folder;
    QList<DatabaseKind> m_kinds;
};

} // namespace

CommandTable CommandTable::Read(const QString &folder)
{
    CommandTable table;
    Reader reader(table, folder);
    reader.ReadKinds();
    reader.ReadMenus();
    for (const char *file : kMenuFiles)
        reader.ReadRows(QLatin1String(file), table.rows, false);
    // Has to wait until the last menu file is read, as any of them may add versions.
    table.rows += reader.m_versions;
    reader.ReadRows(QStringLiteral("toolbars"), table.buttons, true);
    for (const CommandRow &button : std::as_const(table.buttons)) {
        // Keeps the first appearance of each name, which gives the toolbars in file order.
        if (!table.toolbars.contains(button.array))
            table.toolbars << button.array;
    }
    return table;
}

QStringList CommandTable::Arrays() const
{
    QStringList arrays;
    for (const CommandRow &row : rows) {
        // Neighbouring rows mostly share an array, so comparing with the last name spares a
        // search. The contains() test catches an array that comes back later: A, A, B, A gives A,
        // B.
        if (arrays.isEmpty() || arrays.constLast() != row.array) {
            if (!arrays.contains(row.array))
                arrays << row.array;
        }
    }
    return arrays;
}

QList<const CommandRow *> CommandTable::RowsOf(const QString &array) const
{
    // The pointers lead into this table's own lists; they hold only while the table lives and its
    // lists are unchanged.
    QList<const CommandRow *> found;
    for (const QList<CommandRow> *list : {&rows, &buttons}) {
        for (const CommandRow &row : *list) {
            if (row.array == array)
                found << &row;
        }
    }
    return found;
}

const CommandRow *CommandTable::Find(const QString &array, int index) const
{
    // The first match wins, a menu row before a button. Null when no row has that array and index.
    for (const QList<CommandRow> *list : {&rows, &buttons}) {
        for (const CommandRow &row : *list) {
            if (row.index == index && row.array == array)
                return &row;
        }
    }
    return nullptr;
}

QList<StateRow> CommandTable::StateRows() const
{
    QList<StateRow> states;
    for (const QList<CommandRow> *list : {&rows, &buttons}) {
        for (const CommandRow &row : *list) {
            // A row waiting for a tool is listed even with no needs or shows. Only then is target
            // passed on, since in a submenu row it names an array.
            const bool waits = row.action == CommandAction::Tool;
            if (row.needs || row.shows || waits)
                states.append(
                    {row.array, row.index, row.needs, row.shows, waits ? row.target : QString()});
        }
    }
    for (const TopMenuRow &menu : menus) {
        // MenuItself takes the place of an item index, marking the state as the menu's own.
        if (menu.shows)
            states.append({menu.name, MenuItself, 0, menu.shows, {}});
    }
    return states;
}

const CommandTable &Commands()
{
    // Built on the first call, and by one thread only, as the language guarantees for a local
    // static. Errors are logged and the readable rows stay in use. Being const, the table keeps
    // pointers from Find and RowsOf valid.
    static const CommandTable table = [] {
        CommandTable read = CommandTable::Read(QStringLiteral(":/menus"));
        for (const QString &error : std::as_const(read.errors))
            qWarning("menu tables: %s", qPrintable(error));
        return read;
    }();
    return table;
}

} // namespace tav
