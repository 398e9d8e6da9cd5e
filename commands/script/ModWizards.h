#pragma once

#include <QDateTime>
#include <QString>

namespace tav {

// The page wizards' launchers. Each makes a new wizard for the run, holds it in the main
// window while it runs (its event records the change there), hands it the active page and the
// defaults of the settings and of the open project, and releases it; a launcher writes nothing
// itself. The list, table, frames, META and script wizards work on the active page and do
// nothing without one.
void RunNumberedListWizard();
void RunBulletedListWizard();
void RunMenuListWizard();
void RunDirectoryListWizard();
void RunDefinitionListWizard();
void RunTableWizard();
void RunFramesWizard();
void RunMetaWizard();
void RunScriptWizard();
// The home page and the minimal page fill an empty untitled document, reused or new.
void RunHomePageWizard();
void NewPageFromWizard();

// The generator the wizards' pages name: "Uvo.Z Tavelo " and the version text.
QString WizardGeneratorText();

// A comment stating the last update in stamp format 1 to 7, right after the selected text,
// as one undoable change (code 2, not repeatable). Another format writes the comment with an
// empty date.
void InsertLastUpdatedComment(int format);
// The comment of that format at that moment: "<!-- Last Updated : ... -->" and CR LF.
QString LastUpdatedComment(int format, int langue, const QDateTime &moment);

// Asks for a colour (the dialog opens on the last one chosen) and puts its HTML text in place
// of the selection (code 16, repeatable). Cancel, or a colour without an HTML text, changes
// nothing, not even the Undo of the last change.
void InsertColorValue();

} // namespace tav
