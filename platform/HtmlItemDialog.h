#pragma once

class QDialog;
class QLayout;
class QPushButton;

namespace tav {

// The help topics that F1 opens in the item dialogs and in the page wizards.
inline constexpr int ItemDialogHelpTopic = 11;
inline constexpr int WizardHelpTopic = 12;

// Lays out one of the HTML engine's item dialogs: its fields, then OK (the default button,
// which sets *hitOk) and Cancel, fitted to its contents (FitToContents); F1 opens the help
// topic given. language: 1 French, else English.
void LayOutItemDialog(QDialog &dialog, QLayout *fields, QPushButton *ok, QPushButton *cancel,
                      bool *hitOk, int language, int helpTopic = ItemDialogHelpTopic);

} // namespace tav
