/*
 * Binds the items of the database menus to their click handlers. Each template instance fixes the
 * tool, and for a version also the family, at compile time, so a plain function pointer is enough
 * and only the clicked index is passed at run time. Pop-up rows use the same instances as their
 * menu twins, and the span points to a static table.
 */
#include "mainwindow/DatabaseMenuHandlers.h"

#include "database/DatabaseMenus.h"

namespace tav {

namespace {

using db::KindFamily;

template <DatabaseTool tool> void Kind(frmTavEditor &, int index)
{
    DatabaseKindMenuClick(tool, index);
}

template <DatabaseTool tool, KindFamily family> void Version(frmTavEditor &, int index)
{
    DatabaseVersionMenuClick(tool, family, index);
}

constexpr DatabaseTool Pages = DatabaseTool::TablePages;
constexpr DatabaseTool Idc = DatabaseTool::IdcPages;
constexpr DatabaseTool Form = DatabaseTool::DataForm;

// Makes five rows for one tool. The suffix must be a string literal, because it is joined to the
// array name by literal concatenation: "mnuExcel" "Form" becomes "mnuExcelForm".
#define TAV_VERSIONS(suffix, tool)                                                                 \
    {{"mnudBASE" suffix, AnyIndex}, &Version<tool, KindFamily::dBase>},                            \
        {{"mnuExcel" suffix, AnyIndex}, &Version<tool, KindFamily::Excel>},                        \
        {{"mnuFoxPro" suffix, AnyIndex}, &Version<tool, KindFamily::FoxPro>},                      \
        {{"mnuLotus" suffix, AnyIndex}, &Version<tool, KindFamily::Lotus>},                        \
    {                                                                                              \
        {"mnuParadox" suffix, AnyIndex}, &Version<tool, KindFamily::Paradox>                       \
    }

const HandlerRow kRows[] = {
    {{"mnuDatabase", AnyIndex}, &Kind<Pages>},
    {{"mnuDatabaseIIS", AnyIndex}, &Kind<Idc>},
    {{"mnuDataForm", AnyIndex}, &Kind<Form>},
    {{"mnuDatabasePopup", AnyIndex}, &Kind<Pages>},
    {{"mnuDataFormPopup", AnyIndex}, &Kind<Form>},
    TAV_VERSIONS("", Pages),
    TAV_VERSIONS("IIS", Idc),
    TAV_VERSIONS("Form", Form),
    TAV_VERSIONS("Popup", Pages),
    TAV_VERSIONS("FormPopup", Form),
};

#undef TAV_VERSIONS

} // namespace

std::span<const HandlerRow> DatabaseHandlerRows()
{
    return kRows;
}

} // namespace tav
