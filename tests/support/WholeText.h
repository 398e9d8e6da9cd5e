#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tav::test {

// What a shown window cuts of its own texts, one line per fault, empty when it shows them all:
// a label, button, check box, group box title, tab or column header narrower than its text, a
// text that the window's edge or a parent's edge clips, a text field narrower than the thirty
// characters (or its whole allowed length) every field shows, a list box narrower than its
// longest choice, a list whose current row lies out of sight.
QStringList CutTexts(const QWidget &window);

// The texts of a window shown in `language` (1 French, 2 English) that are the other
// language's: every caption, title, tab, column header and list choice that equals one side
// of an entry of the text tables and not the other side.
QStringList TextsInOtherLanguage(const QWidget &window, int language);

// The text a caption shows: without its access-key marks ("&&" is one "&").
QString ShownCaption(const QString &text);

} // namespace tav::test
