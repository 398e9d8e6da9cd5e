#pragma once

#include <QString>
#include <QStringView>

namespace tav {

// Line-end codes of ConvertLineEnds: one less than the save formats of the settings and
// projects (1 CR LF, 2 LF, 3 CR).
namespace line_end {
constexpr int Dos = 0;  // CR LF
constexpr int Unix = 1; // LF
constexpr int Mac = 2;  // CR
} // namespace line_end

// The text holds the pair CR LF.
bool HasCrLf(QStringView text);
// The text holds LF and no CR at all.
bool HasLfOnly(QStringView text);
// The text holds CR and no LF at all.
bool HasCrOnly(QStringView text);

// The text with every line break in the form `to` (a line_end code): for a text in the form
// `from`, CR LF to LF drops each CR, LF to CR LF puts a CR before each LF, and so on; a break of
// another form is converted too, so that no line is joined to the next or split in two. Moves the
// main window's progress bar (its caption is the caller's) under the hourglass pointer.
QString ConvertLineEnds(const QString &text, int from, int to);

// Conversions of a text taken from a box (the text a tool is about to write). Each decides the
// text's form by the tests below and leaves it untouched when none holds; true when converted.
//   DOS:  pure Unix or pure Mac text becomes CR LF.
//   Unix: pure Mac text, or text holding CR LF, becomes LF.
//   Mac:  pure Unix text, or text holding CR LF, becomes CR.
bool ConvertToDosLineEnds(QString &text);
bool ConvertToUnixLineEnds(QString &text);
bool ConvertToMacLineEnds(QString &text);

} // namespace tav
