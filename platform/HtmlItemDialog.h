#pragma once

class QDialog;
class QLayout;
class QPushButton;

namespace tav {

// Lays out one of the HTML engine's item dialogs: its fields, then OK (the default button,
// which sets *hitOk) and Cancel. language: 1 French, else English.
void LayOutItemDialog(QDialog &dialog, QLayout *fields, QPushButton *ok, QPushButton *cancel,
                      bool *hitOk, int language);

} // namespace tav
