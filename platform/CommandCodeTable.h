#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tav {

// What a command's procedure is given besides nothing.
struct CommandArgument
{
    enum class Kind {
        None,           // "-"
        Index,          // "2": an index, a heading level, or an INPUT kind alone
        KindAndSubKind, // "3,1": an INPUT kind and its sub-kind
        Text,           // "\"B\"": a suffix, possibly empty
    };
    Kind kind = Kind::None;
    int number = 0;              // the index, or the INPUT kind
    std::optional<int> subKind;  // KindAndSubKind only
    QString text;                // Text only

    friend bool operator==(const CommandArgument &, const CommandArgument &) = default;
};

// A procedure by name with its fixed argument.
struct CommandCall
{
    QString procedure; // empty: nothing runs
    CommandArgument argument;

    bool runs() const { return !procedure.isEmpty(); }
    friend bool operator==(const CommandCall &, const CommandCall &) = default;
};

// One CommandCode's row of the master command table: what the Tags tree runs, what Repeat
// runs, where the Tags tree shows it, and its name in both languages (also the operation's
// name in the Undo and Repeat captions).
struct CommandCodeRow
{
    int code = -1;
    CommandCall tags;   // RunCommandByCode
    CommandCall repeat; // RepeatLastCommand
    QString group;      // the Tags-tree group key; empty when the tree does not offer it
    QString french;
    QString english;
    QString source; // the file the row comes from ("html.tsv", "engines/javascript.tsv")
};

// A group node of the Tags tree.
struct TagsGroup
{
    QString key;
    QString parent; // empty: a top-level group
    int order = 0;
    QString picture; // a picture key; empty: none named
    QString french;
    QString english;
    QString source;
};

// The master command table: one row per CommandCode 0 to 1322, merged from the command files
// (<commands>/*.tsv, "code procedure argument repeat group French English") and from the
// command columns of the script engines' catalogues (<engines>/<name>.tsv, 11 fields), and the
// Tags tree's groups (<commands>/groups-*.tsv, "key parent order picture French English").
// Every dispatcher, the Tags tree and the operation names read it.
class CommandCodeTable
{
public:
    static constexpr int LastCode = 1322;

    // The program's table, read once from :/commands and :/engines.
    static const CommandCodeTable &Program();
    // Reads the table from two folders; what is malformed or given twice goes to errors.
    // shared: the engines' catalogues as the engines hold them (EngineCatalogue::Named), so that
    // the program parses each once; their own faults are then reported by the engines.
    static CommandCodeTable Read(const QString &commandsFolder, const QString &enginesFolder,
                                 bool shared = false);

    // The row of that code; null for a code without one.
    const CommandCodeRow *Row(int code) const;
    // The rows, in code order.
    QList<const CommandCodeRow *> Rows() const;
    // The rows in the order the files give them (the command files by name, then the engine
    // catalogues): the order of the commands inside a Tags-tree group.
    QList<const CommandCodeRow *> RowsInFileOrder() const;
    const QList<TagsGroup> &Groups() const { return m_groups; }
    const TagsGroup *Group(const QString &key) const;
    const QStringList &Errors() const { return m_errors; }

    // Parses an argument field; nothing when it is malformed.
    static std::optional<CommandArgument> ParseArgument(QStringView field);
    // Parses a repeat field against the Tags tree's call: "=", "-", or "Procedure argument".
    static std::optional<CommandCall> ParseRepeat(QStringView field, const CommandCall &tags);

    // The script engines' catalogues that hold command rows.
    static const QStringList &EngineCatalogueNames();

private:
    void add(CommandCodeRow row);

    std::vector<std::optional<CommandCodeRow>> m_rows =
        std::vector<std::optional<CommandCodeRow>>(LastCode + 1);
    QList<int> m_fileOrder;
    QList<TagsGroup> m_groups;
    QStringList m_errors;
};

} // namespace tav
