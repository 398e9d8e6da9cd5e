/*
 * Turns menu clicks into the shared values that the openers read, then starts the opener for the
 * tool. For a file kind gDbConnect must be set before OpenDatabaseForTool, which takes the kind
 * from it.
 */
#include "database/DatabaseMenus.h"

#include "database/DatabaseConnection.h"
#include "database/OdbcSources.h"

#include "core/AppState.h"

namespace tav {

void DatabaseKindMenuClick(DatabaseTool tool, int index)
{
    DatabaseConnection &c = Connection();
    switch (index) {
    case 0:
        c.gDbConnect = db::ConnectText(db::KindId::Access);
        break;
    case 1:
        c.gDbConnect = db::ConnectText(db::KindId::Btrieve);
        break;
    case 7:
        c.gDbConnect = db::ConnectText(db::KindId::Text);
        break;
    case 8:
        // The tool is kept as its number, 3 for DataForm, and no opener starts from this branch:
        // the source dialog comes first.
        c.gOdbcTarget = static_cast<quint8>(tool);
        ShowOdbcSourceDialog();
        return;
    case 10:
        if (tool != DatabaseTool::TablePages)
            return;
        App().commandLine.gDefinitionMode = true;
        break;
    default:
        return;
    }
    OpenDatabaseForTool(tool);
}

void DatabaseVersionMenuClick(DatabaseTool tool, db::KindFamily family, int index)
{
    const std::span<const db::KindId> kinds = db::FamilyKinds(family);
    if (index < 0 || index >= int(kinds.size()))
        return;
    // Index 2 of the Excel family gives Excel40, so the text set is "Excel 4.0;".
    Connection().gDbConnect = db::ConnectText(kinds[std::size_t(index)]);
    OpenDatabaseForTool(tool);
}

} // namespace tav
