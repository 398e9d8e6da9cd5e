#include "core/EditorWindow.h"
#include "core/ProgramTools.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "imagemap/ImageMapEditor.h"
#include "tests/imagemap/ImageMapFixture.h"
#include "tests/support/OnePageFixture.h"

namespace tav::test {
namespace {

using ImageMapOpener = OnePageFixture<OnePageEditor>;

// The editor is one of the program's tools once provided; it offers client-side maps only for a
// page with the skeleton of a page, and opens without any page as well.
TEST_F(ImageMapOpener, TheToolOpensTheEditorAndTellsItWhetherThePageTakesAMap)
{
    ProvideImageMapEditor();
    const ToolOpener open = ProgramToolOpener(QString::fromUtf16(ImageMapEditorTool));
    ASSERT_TRUE(open);
    const struct
    {
        int documents;
        const char16_t *text;
        bool allowed;
    } cases[] = {
        {1, u"<html><head><title>t</title></head><body></body></html>", true},
        {1, u"<p>no skeleton</p>", false},
        {0, u"", false},
    };
    for (const auto &c : cases) {
        App().gDocCount = c.documents;
        page->Texte->setPlainText(QString::fromUtf16(c.text));
        bool htmlEnabled = !c.allowed;
        bool opened = false;
        OnNextModal<frmImkMain>([&](frmImkMain &e) {
            opened = true;
            htmlEnabled = e.mnuSyntaxeItem[2]->isEnabled();
            e.mnuFichierItem[10]->trigger();
        });
        open();
        EXPECT_TRUE(opened);
        EXPECT_EQ(htmlEnabled, c.allowed) << c.documents;
        EXPECT_EQ(MapValues().gMapHtmlAllowed, c.allowed);
    }
    WithdrawProgramTool(QString::fromUtf16(ImageMapEditorTool));
    MapValues() = ImageMapValues{};
}

} // namespace
} // namespace tav::test
