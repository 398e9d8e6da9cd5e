#include "tests/search/SearchFixture.h"

#include "core/AppState.h"
#include "search/frmTavFilesMgr.h"
#include "search/frmTavFind.h"
#include "search/frmTavOpenFolder.h"
#include "search/frmTavReplace.h"
#include "search/frmTavReplaceOnDisk.h"
#include "tests/support/LayoutChecks.h"

#include <QAbstractButton>

#include <memory>
#include <vector>

namespace tav::test {
namespace {

// Every search dialog shows its fields, captions and buttons whole in both languages: the
// French captions are the longer ones, and a fixed-size dialog must still make room for them.
TEST_F(SearchFixture, EverySearchDialogFitsItsContentsInBothLanguages)
{
    App().settings.gHtmlFiles = HomePath();
    const int kept = App().gLangue;
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        App().gLangue = language;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<frmTavFind>());
        dialogs.push_back(std::make_unique<frmTavReplace>());
        dialogs.push_back(std::make_unique<frmTavReplaceOnDisk>());
        dialogs.push_back(std::make_unique<frmTavOpenFolder>());
        dialogs.push_back(std::make_unique<frmTavFilesMgr>());
        for (const std::unique_ptr<QDialog> &dialog : dialogs) {
            dialog->show();
            QApplication::processEvents();
            ExpectFitsContents(*dialog);
            for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                if (!button->isVisibleTo(dialog.get()) || button->text().isEmpty())
                    continue;
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << dialog->objectName().toStdString() << ": \""
                    << button->text().toStdString() << "\" is cut";
            }
            dialog->hide();
        }
        // an open list puts the longer "save and close" caption on the first button
        WriteFile(QStringLiteral("Data/Find.Tav"), "f\r\n");
        frmTavFilesMgr manager;
        manager.show();
        QApplication::processEvents();
        manager.OpenListPath = HomePath(QStringLiteral("Data/Find.Tav"));
        manager.OpenList();
        QApplication::processEvents();
        EXPECT_GE(manager.cmdOpenClose->width(), manager.cmdOpenClose->minimumSizeHint().width())
            << "\"" << manager.cmdOpenClose->text().toStdString() << "\" is cut";
    }
    App().gLangue = kept;
}

} // namespace
} // namespace tav::test
