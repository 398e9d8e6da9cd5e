#pragma once

#include <QString>

namespace tav {

// The three tools that open a database.
enum class DatabaseTool { TablePages = 1, IdcPages = 2, DataForm = 3 };

// How an opener is called: from a menu or the ODBC dialog (ask, open, show the tool), from
// a definition file (table pages only: open the definition's database and build), or from the
// tool's own open button (ask for another database of the current kind and refresh).
struct OpenerCall
{
    bool NoDialog = false;
    bool FromDefinition = false;
    bool Refresh = false;
};

// Each returns true when this call opened a database.
bool OpenDatabaseForTablePages(OpenerCall call = {});
bool OpenDatabaseForIdcPages(OpenerCall call = {});
bool OpenDatabaseForDataForm(OpenerCall call = {});
bool OpenDatabaseForTool(DatabaseTool tool, OpenerCall call = {});

// The failure handler shared by the openers: the message of the failure, then the connection's
// names and the ODBC database, user and password are emptied (the data source is kept).
// number 32755 is a cancelled dialog: no message.
void HandleOpenFailure(DatabaseTool tool, int number, const QString &description);

// The end of a build from a definition once its database is open: the definition is checked
// against its table and, when it fits, the page is rebuilt in an empty document; then the
// definition is consumed and the connection closed.
void EndDefinitionBuild();
// Rebuilds the page of the definition file in the active document (or an empty one) from its
// database, as a project's new page from a definition asks; true once the page is built.
bool BuildTablePageFromDefinitionFile(const QString &definitionFile);
// Gives the project explorer the page builder above.
void ProvideTablePageBuilder();

// The number of a cancelled file dialog and of a refused file name.
constexpr int kDialogCancelled = 32755;
constexpr int kInvalidFileName = 20477;

} // namespace tav
