#pragma once

namespace tav {

// Qt's own texts (message-box buttons, file dialogs, the tab bars' scroll buttons) in the
// interface language: 1 loads Qt's French translation, any other language leaves Qt's English.
// Runs at start and at every switch of language; the scroll buttons of the tab bars already made,
// which Qt names only when it makes them, are named again.
void InstallQtTranslations(int language);

} // namespace tav
