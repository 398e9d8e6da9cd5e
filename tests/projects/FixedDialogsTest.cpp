/*
 * Opens five project dialogs in each of two languages and inspects each one while it is modal.
 * SetUp leaves a loaded explorer with one site copied as the current project. Check arms a handler
 * for a dialog type, runs the opener, lets FrameProblem describe the shown dialog and then
 * dismisses it; the test expects that description to be empty. The language and the project-open
 * flag are shared application state, so the loop sets them before the openers that run under them.
 */
#include "tests/projects/ExplorerFixture.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "projects/ModProject.h"
#include "projects/frmWpjNewProject.h"
#include "projects/frmWpjProjectInfo.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjProjectsList.h"
#include "projects/frmWpjProjectsManager.h"
#include "projects/frmWpjSelectFile.h"

#include <QAbstractButton>
#include <QLabel>

namespace tav::test {

namespace {

// The project dialogs have a fixed frame, without minimise and maximise boxes, at a size that
// shows all their contents in either language.
class FixedDialogs : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        ShowExplorerOfLoadedWindow();
        Project &p = AddProject(QStringLiteral("Site"), Folder(QStringLiteral("site")), true);
        CopyProjectToCurrent(p);
    }
    void TearDown() override
    {
        // The language is held in two places, App().gLangue and Texts(), so both are set together,
        // here as in the test.
        App().gLangue = 2;
        Texts().setLanguage(2);
        ClearCurrentProject();
        ExplorerFixture::TearDown();
    }

    // What is wrong with the shown dialog's frame, or empty.
    static QString FrameProblem(QDialog &dialog)
    {
        QStringList problems;
        const Qt::WindowFlags flags = dialog.windowFlags();
        if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            problems << QStringLiteral("a minimise or maximise box");
        // Qt's setFixedSize makes the minimum and maximum sizes equal, so a difference means the
        // frame can be dragged.
        if (dialog.minimumSize() != dialog.maximumSize())
            problems << QStringLiteral("a size the user can change");
        if (dialog.width() < dialog.sizeHint().width() ||
            dialog.height() < dialog.sizeHint().height())
            problems << QStringLiteral("smaller than its contents");
        for (QWidget *child : dialog.findChildren<QWidget *>()) {
            const bool text =
                qobject_cast<QAbstractButton *>(child) || qobject_cast<QLabel *>(child);
            // Hidden children are passed over. A visible button 70 wide whose text needs 84 is
            // reported as its object name followed by " cut".
            if (text && child->isVisible() && child->width() < child->minimumSizeHint().width())
                problems << child->objectName() + QStringLiteral(" cut");
        }
        return problems.join(QStringLiteral(", "));
    }
    // The handler must be armed before open runs, because open blocks until the dialog is
    // dismissed. If no dialog comes up, problem keeps its earlier value and the check on shown is
    // what fails.
    template <typename Dialog> void Check(QString &problem, const std::function<void()> &open)
    {
        bool shown = false;
        OnNextModal<Dialog>([&](Dialog &dialog) {
            shown = true;
            problem = FrameProblem(dialog);
            dialog.reject();
        });
        open();
        EXPECT_TRUE(shown);
    }
};

TEST_F(FixedDialogs, EachProjectDialogIsFixedAndShowsAllItsContentsInBothLanguages)
{
    for (const int language : {1, 2}) {
        App().gLangue = language;
        Texts().setLanguage(language);
        SCOPED_TRACE(language);
        QString problem;
        // The language 1 pass ends with this flag true, so it is cleared again for language 2.
        App().project.gProjectOpen = false;
        Check<frmWpjProjectsList>(problem, [] { OpenProject(); });
        EXPECT_EQ(problem, QString()) << "Open Project";
        Check<frmWpjProjectsManager>(problem, [] { ShowProjectsManager(); });
        EXPECT_EQ(problem, QString()) << "Projects Manager";
        Check<frmWpjNewProject>(problem, [] { CreateNewProject(); });
        EXPECT_EQ(problem, QString()) << "New Project";

        CopyProjectToCurrent(*gAllProjects().Item(1));
        App().project.gProjectOpen = true;
        Check<frmWpjProjectInfo>(problem, [] { ShowProjectProperties(); });
        EXPECT_EQ(problem, QString()) << "Project Properties";
        Check<frmWpjSelectFile>(problem, [] {
            frmWpjSelectFile picker(1, TheProjectExplorer());
            picker.exec();
        });
        EXPECT_EQ(problem, QString()) << "Select File";
    }
}

} // namespace

} // namespace tav::test
