#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

// The interface's captions in both languages as data (resources/texts/CaptionTable.tsv): one
// row per property that differs between the languages, in the order the language sets them.

// Where a caption's text comes from.
struct CaptionSource
{
    enum class Kind {
        None,          // the row sets nothing of its own (a step that runs)
        Number,        // a text of the string table
        Cut,           // a text of the string table less its three trailing dots
        Fixed,         // a fixed text
        NumberAndText, // a text of the string table, a blank and a fixed text
        Title,         // the application title
    };
    Kind kind = Kind::None;
    int number = 0;
    QString text;

    // The text in the current state of the string table and the application title.
    QString Resolve() const;
};

struct CaptionRow
{
    QString target;   // "mnuEditionItem(4)", "TabStrip1(2)", "frmComSupTech.Frame1", "App"...
    QString property; // "caption", "tooltip", "text", "run" or "rule"
    CaptionSource french;
    CaptionSource english;
    // The Undo and Repeat rule: the eight numbers of each language, in the order of
    // UndoRepeatTexts.
    QList<int> frenchRule;
    QList<int> englishRule;

    // The target split into its control (or window) and its 1-based position or index; -1
    // without one.
    QString Control() const;
    int Position() const;
    // "frmComSupTech.Frame1": the window and the control in it; empty for other targets.
    QString Window() const;
    QString WindowControl() const;

    const CaptionSource &Source(int language) const { return language == 1 ? french : english; }
    const QList<int> &Rule(int language) const { return language == 1 ? frenchRule : englishRule; }
    // Every string-table number the row uses, in both languages.
    QList<int> Numbers() const;
};

// The positions of the numbers in a rule row.
enum UndoRepeatTexts {
    NoUndoCaption,
    NoRepeatCaption,
    NoUndoTip,
    NoRepeatTip,
    UndoCaption,
    UndoTip,
    RepeatCaption,
    RepeatTip,
    UndoRepeatTextCount
};

struct CaptionTable
{
    QList<CaptionRow> rows;
    QStringList errors;

    static CaptionTable Read(const QString &path);
};

// The program's table, read once.
const CaptionTable &Captions();

} // namespace tav
