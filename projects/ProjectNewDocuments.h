#pragma once

#include <QString>

namespace tav {

// New pages in a folder of the open project, each opened at once as a saved, unchanged document
// with no undo, first in the recent files and listed in the explorer. Folder ends with "/".
// Each asks the file's name (".htm" is added to a name without extension); a name that is not
// one file name, the path of an open document, or an existing file the user does not want
// replaced writes nothing.

// A blank page.
void NewProjectDocument(const QString &Folder);
// A page made from a template chosen in the templates folder; the page is no template.
void NewProjectDocumentFromTemplate(const QString &Folder);
// The table page that a database definition file describes, built by the database tools
// (TheDefinitionPageBuilder); nothing while the program has no builder.
void NewProjectDocumentFromDefinition(const QString &Folder);

// The file chosen in the Open dialog in the templates folder, or in the definitions folder;
// empty when cancelled.
QString AskTemplateFile();
QString AskDatabaseDefinitionFile();

} // namespace tav
