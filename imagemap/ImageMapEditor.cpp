/*
 * Ties the image map editor to the program: one function registers the other as the tool's opener,
 * which builds the window, runs it and deletes it.
 */
#include "imagemap/ImageMapEditor.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "core/ProgramTools.h"
#include "documents/TextServices.h"
#include "documents/frmTavDocument.h"
#include "imagemap/ImageMapValues.h"
#include "imagemap/frmImkMain.h"

#include <QMainWindow>

namespace tav {

void ShowImageMapEditorWindow()
{
    EditorWindow *main = TheEditor();
    frmTavDocument *page = nullptr;
    if (App().gDocCount > 0 && main)
        page = qobject_cast<frmTavDocument *>(main->ActiveForm());
    // Set before the editor is built, since loading its settings reads this flag.
    MapValues().gMapHtmlAllowed = page && CheckDocumentSkeleton(*page->Texte);
    frmImkMain *editor = nullptr;
    {
        // The block ends the hourglass before the modal loop starts.
        HourglassPointer hourglass;
        editor = new frmImkMain(main ? &main->Frame() : nullptr, page);
    }
    editor->exec();
    delete editor;
}

void ProvideImageMapEditor()
{
    ProvideProgramTool(QString::fromUtf16(ImageMapEditorTool), &ShowImageMapEditorWindow);
}

} // namespace tav
