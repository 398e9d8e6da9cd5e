#pragma once

#include "documents/CommandStates.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

// The main window's menus and toolbars as data: one row per menu item and toolbar button, read
// from the tables in resources/menus/. The menus and toolbars are built from the rows, the state
// passes evaluate their needs, and the click dispatcher reads their refusal and action.
//
// A row's columns, tab-separated, "-" for an empty field:
//   array, index, name, French caption (the design caption), English caption ("-" where the
//   English interface keeps the French one), shortcut (portable key text),
//   state ("off", "hidden" or both), needs and shows (words of ParseNeeds),
//   refusal ("guard", or "beep:" and the words the click tests),
//   action ("run", "separator", "none", "submenu:" the array it opens, "tool:" the tool it waits
//   for, or "kinds:" suffix ":" tool, one submenu per database kind from this index on);
//   a toolbar row adds the button's key and its picture's number; its captions are its
//   tooltips (without one, the key shows).
// The caption tables (CaptionTable.h) set these captions when the language is applied.

// What a click on the item does.
enum class CommandAction {
    Separator, // a separator: nothing
    Run,       // the program's handler of the item runs
    Submenu,   // the item opens the submenu named by target
    Tool,      // the item opens the program's tool named by target: it runs its handler while the
               // tool is there (ProgramTools.h) and stays disabled without it
    None,      // the item never acts (an item that never shows)
};

// How the item refuses a click before its handler runs.
enum class CommandRefusal {
    None,
    ReadOnlyGuard, // while documents are open, a read-only active document: silently
    Beep,          // the refusal beep unless the click needs hold
};

struct CommandRow
{
    QString array; // the control array, or the toolbar
    int index = 0; // within the array; toolbar buttons count from 1
    QString name;  // the index's name in the array
    QString french;
    QString english;     // empty where the caption tables leave the French in English too
    QString shortcut;    // portable key text
    bool off = false;    // disabled at design
    bool hidden = false; // invisible at design
    quint32 needs = 0;   // to be enabled
    quint32 shows = 0;   // to be shown; none: the passes leave the visibility alone
    CommandRefusal refusal = CommandRefusal::None;
    quint32 clickNeeds = 0; // what a click of a Beep row tests
    CommandAction action = CommandAction::Separator;
    QString target;  // the submenu's array or the awaited tool
    QString key;     // a toolbar button's key
    int picture = 0; // a toolbar button's number in GlobalImages; 0 none

    QString objectName() const;
};

// A top-level menu: on the menu bar (in its order) or a pop-up menu that never shows there.
struct TopMenuRow
{
    QString name;
    QString caption; // French, at design
    QString english; // empty: the caption tables leave the French caption in English too
    bool onBar = false;
    bool shown = false; // at design
    quint32 shows = 0;
    QStringList arrays; // the control arrays it holds, in order
};

// The tools that the waiting rows name.
inline const QStringList &WaitingTools()
{
    static const QStringList tools = {
        QStringLiteral("ImageMapEditor"), QStringLiteral("HtmlCharacters"),
        QStringLiteral("UserTags"),       QStringLiteral("Maths"),
        QStringLiteral("ScriptPad"),      QStringLiteral("Projects"),
        QStringLiteral("DatabasePages"),  QStringLiteral("UrlManager"),
        QStringLiteral("Previews"),
    };
    return tools;
}

class CommandTable
{
public:
    // Reads the tables at the resource root (":/menus"); what cannot be read goes to errors.
    static CommandTable Read(const QString &folder);

    QList<TopMenuRow> menus;   // in menu-bar order, then the pop-up menus
    QList<CommandRow> rows;    // the menus' rows, array after array, each in menu order
    QList<CommandRow> buttons; // the toolbars' rows, bar after bar
    QStringList toolbars;      // in their order from the top
    QStringList errors;

    // The arrays of the menus, in the order of their rows.
    QStringList Arrays() const;
    // The rows of one array or toolbar, in order.
    QList<const CommandRow *> RowsOf(const QString &array) const;
    const CommandRow *Find(const QString &array, int index) const;
    // What the state passes evaluate: every row, then the top-level menus.
    QList<StateRow> StateRows() const;
};

// The program's table, read once.
const CommandTable &Commands();

} // namespace tav
