// The left panel opens wide enough for its four tabs, whole, in either language.

#include "core/Twips.h"
#include "tests/mainwindow/EditorFixture.h"

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

namespace tav::test {
namespace {

using PanelTabs = EditorFixture;

TEST_F(PanelTabs, TheFourTabsShowWholeAtTheDefaultWidthInBothLanguages)
{
    LoadWithNoPage();
    editor->show();
    QApplication::processEvents();
    EXPECT_GE(editor->ListWidth(), 3015);
    for (const int language : {1, 2, 1}) {
        SCOPED_TRACE(language);
        App().gLangue = language;
        editor->ApplyLanguage();
        QApplication::processEvents();
        QTabBar *tabs = editor->TabStrip1;
        ASSERT_EQ(tabs->count(), 4);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            SCOPED_TRACE(tabs->tabText(tab).toStdString());
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab)));
            // the tab has the room its caption needs
            EXPECT_GE(tabs->tabRect(tab).width(),
                      tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
        }
        EXPECT_LE(tabs->sizeHint().width(), tabs->width());
        // the strip shows no scroll arrows
        for (const QToolButton *arrow : tabs->findChildren<QToolButton *>())
            EXPECT_FALSE(arrow->isVisible());
    }
}

// A width the user chose stays his, the tabs' needs aside.
TEST_F(PanelTabs, AWidthOfTheUsersOwnIsKept)
{
    WriteSettings("[Configuration]\nNewDocOnStartUp=0\nListWidth=1500\n");
    SetProgramArguments({});
    editor->Load();
    editor->show();
    QApplication::processEvents();
    EXPECT_EQ(editor->ListWidth(), PixelsToTwips(TwipsToPixels(1500)));
}

} // namespace
} // namespace tav::test
