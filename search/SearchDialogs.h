#pragma once

#include <QStringView>

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QObject;
class QRadioButton;
class QWidget;

namespace tav {

// What the Find and Replace dialogs share.

// The window of a search dialog: a fixed dialog border without minimise and maximise buttons,
// at least the given client size (in twips) and as large as its controls need.
void FixSearchDialogSize(QDialog &dialog, int widthTwips, int heightTwips);
// Gives each control the text of its entry in the interface language: the caption of a window,
// the title of a frame, the text of a button or box.
void SetSearchCaptions(std::initializer_list<std::pair<QWidget *, QStringView>> captions);
// Lays the controls out in the frame, side by side or one under the other.
void FillFrame(QGroupBox &frame, std::initializer_list<QWidget *> controls, bool sideBySide);
// Runs the handler after every change of the search box's text and every pick from its list.
// Return in the box, or leaving it, is neither: the box then reports its text as activated
// whenever the history holds it, which would restart every search from the caret.
void OnSearchTextChange(QComboBox &CFind, QObject &context, std::function<void()> handler);
// The match-case and whole-word boxes write the search state, whatever changed them (a click, a
// key, an accessibility action or the program).
void ConnectSearchBoxes(QObject &context, QCheckBox &chkCase, QCheckBox &chkWholeWord);
// Those boxes and the direction buttons, alike.
void ConnectSearchOptions(QObject &context, QCheckBox &chkCase, QCheckBox &chkWholeWord,
                          const std::array<QRadioButton *, 2> &optDirection);
// Cancel and Escape keep the search text and the match-case box as the search state.
void KeepSearchTextAndCase(const QComboBox &CFind, const QCheckBox &chkCase);

} // namespace tav
