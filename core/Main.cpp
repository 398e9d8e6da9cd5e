/*
 * Starts and ends the editor as a chain of named steps. Main settles the language first, because
 * the refusal messages already use it, then takes the instance lock, compares the installed
 * version with the build and shows the splash window. QuitApplication begins with the documents,
 * the one stage that can call the exit off, and then works down to the main window, the lock and
 * the event loop. Both work on the shared application state and the same lock; the exit procedures
 * are read from a holder filled through SetExitProcedures.
 */
#include "core/Main.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DataFolders.h"
#include "core/EditorWindow.h"
#include "core/ModRegistry.h"
#include "core/QtTranslations.h"
#include "core/Settings.h"
#include "core/SingleInstance.h"
#include "core/StepRunner.h"
#include "core/frmComPresentation.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QThread>

namespace tav {

static const QString kHelpFile = QStringLiteral("Tavelo.hlp");

static SingleInstance &InstanceLock()
{
    static SingleInstance lock;
    return lock;
}

void ReleaseInstanceLock()
{
    InstanceLock().Release();
}

// Any value but "1" is English; a value that is no number reads as 0, hence English too.
static int LanguageFromSetting(const QString &text)
{
    // Blanks around the number do not matter: " 1 " gives 1, while "3", "1x" and an empty text
    // give 2.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value == 1 ? 1 : 2;
}

bool Main()
{
    StepRunner steps(QStringLiteral("Main"));
    steps.Run("reset the shared values", [] {
        App().gDocCount = 0;
        App().project.gProjectOpen = false;
        App().project.gProjectExplorerOpen = false;
    });
    steps.Run("read the language", [] {
        App().gLangue = LanguageFromSetting(ReadSetting(
            QStringLiteral("Langue"), QStringLiteral("1"), QStringLiteral("Configuration")));
    });
    steps.Run("hand the language to the components", [] {
        const int language = App().gLangue;
        Texts().setLanguage(language);
        Texts().setTextSet(2);
        Utility().setLanguage(language);
        Operations().setLanguage(language);
        InstallQtTranslations(language);
        // The maker's addresses come with the installation, or stay empty.
        const QString version = QStringLiteral("Version");
        Texts().setSiteAddresses(ReadSetting(QStringLiteral("HomeSiteUrl"), QString(), version),
                                 ReadSetting(QStringLiteral("NewsPageUrl"), QString(), version));
    });

    steps.Run("register the file types", [] { RegisterFileTypes(); });

    // The two refusals end the start at once: no window, no setting written.
    if (!InstanceLock().Acquire()) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"AlreadyRunningText"),
                              vbExclamation);
        return false;
    }
    const QString installed =
        ReadSetting(QStringLiteral("Tavelo"), QString(), QStringLiteral("Version"));
    const QString build = Texts().BuildVersion();
    // An empty build version is refused as well; otherwise two empty texts would compare equal and
    // pass. The lock is already held here, so this refusal has to give it back, unlike the one
    // above.
    if (build.isEmpty() || installed != build) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"VersionMismatchText"), vbCritical);
        ReleaseInstanceLock();
        return false;
    }

    steps.Run("show the splash window", [] { return ShowPresentation() != nullptr; });
    return true;
}

static ExitProcedures &TheExitProcedures()
{
    static ExitProcedures procedures;
    return procedures;
}

void SetExitProcedures(ExitProcedures procedures)
{
    TheExitProcedures() = std::move(procedures);
}

bool QuitApplication(int unloadMode)
{
    Q_UNUSED(unloadMode);
    StepRunner steps(QStringLiteral("QuitApplication"));
    EditorWindow *editor = TheEditor();

    if (App().gDocCount > 0 && editor) {
        // Stays set once the documents are closed; only a document that refuses clears it again.
        App().gQuitting = true;
        bool allClosed = true;
        steps.Run("close the documents", [&] {
            // Goes through a list of its own, last window first, so closing a window does not
            // disturb the loop. The first refusal ends it: that window is restored, those closed
            // before it stay closed, and the rest are not asked.
            const QList<QWidget *> documents = editor->DocumentWindows();
            for (auto it = documents.crbegin(); it != documents.crend(); ++it) {
                QWidget *document = *it;
                if (!document)
                    continue;
                document->showMinimized();
                if (!editor->CloseDocumentAtExit(document)) {
                    allClosed = false;
                    document->showNormal();
                    return;
                }
            }
        });
        if (!allClosed) {
            // A document whose text could not be saved stays open, and so does the editor.
            App().gQuitting = false;
            return false;
        }
    }

    // With the documents closed, the commands that need one are disabled.
    steps.Run("update the document-count states", [] {
        // Calling an empty std::function throws, so a procedure that is not installed ends the
        // step with false instead.
        const ExitProcedures &procedures = TheExitProcedures();
        if (!procedures.UpdateDocumentCountStates)
            return false;
        procedures.UpdateDocumentCountStates();
        return true;
    });
    steps.Run("close the project explorer and its project", [] {
        const ExitProcedures &procedures = TheExitProcedures();
        if (!procedures.ReleaseProjects)
            return false;
        procedures.ReleaseProjects();
        return true;
    });
    // The placement is taken while the window still stands as the user left it, before it is
    // minimised and ahead of the step that writes the settings.
    if (editor) {
        steps.Run("record the main window's placement", [editor] { editor->TakePlacement(); });
        steps.Run("minimise the main window", [editor] { editor->Frame().showMinimized(); });
    }
    steps.Run("close the help window", [] { Utility().CloseHelp(kHelpFile); });
    steps.Run("delete the empty data files", [] { DeleteEmptyDataFiles(); });
    steps.Run("write the settings", [] { return SaveSettings(); });
    steps.Run("release the built-in viewer", [] { App().mainWindow.gWebBrowser.reset(); });
    steps.Run("unload the main window", [editor] {
        if (!editor)
            return;
        // Set before close(), because the close event is delivered before that call returns.
        editor->CanUnload = true;
        editor->Frame().close();
    });
    // Let go only after the settings are written, so a new instance cannot take the lock while the
    // writing is under way.
    ReleaseInstanceLock();
    // Ends the event loop the exit was asked from; with none running (a test) there is
    // nothing to end, and exiting anyway would make every later loop return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    return true;
}

} // namespace tav
