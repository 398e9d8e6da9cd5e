#pragma once

#include <QString>

#include <functional>

namespace tav {

// The project explorer makes a new page from a database definition file, but the table-page
// generator that builds it lives with the database tools, which the projects cannot link. The
// database tools provide the builder when the program starts; the explorer's "Document From
// Database Definition" item stays disabled while none is provided.
//
// The builder reads the definition file (gDefinitionMode and gDefinitionFile are the
// generator's), opens its database and builds the table page into the active document. It
// returns true once the page is built; false when nothing usable was built, after telling the
// user why (a definition naming no database, a database that cannot be opened, a table that no
// longer matches). On false the explorer writes no file and closes the prepared document.
using DefinitionPageBuilder = std::function<bool(const QString &definitionFile)>;

// An empty builder withdraws it.
void ProvideDefinitionPageBuilder(DefinitionPageBuilder build);
// The builder; empty while the program has none.
DefinitionPageBuilder TheDefinitionPageBuilder();

} // namespace tav
