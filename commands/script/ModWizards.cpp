/*
 * Starts the page wizards and writes the last-update stamp or a chosen colour into the active
 * page. The wizard launchers go through RunListWizard, RunOnActivePage or RunOnEmptyDocument, and
 * each of these gets its document before it builds a WizardRun, whose lifetime covers the engine
 * call. Argument structs are filled from App() at the moment of the call, so a changed setting or
 * project counts from the next run. The stamp and the colour use no wizard and write through the
 * document and its Undo record themselves. WizardProcedures hands the launchers and the colour
 * command out by name.
 */
#include "commands/script/ModWizards.h"

#include "commands/script/ScriptCommands.h"
#include "core/AppState.h"
#include "core/DateTimeFormats.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/WizardEngine.h"

#include <QMainWindow>

#include <memory>
#include <optional>

namespace tav {

// ---- What the wizards are handed ------------------------------------------------------------

namespace {

// Joins folder and name with nothing between them, so gDataFiles has to end with its separator:
// "C:/Data/" and "Url.Tmn" give "C:/Data/Url.Tmn".
QString DataFile(const char *name)
{
    return App().settings.gDataFiles + QLatin1String(name);
}

WizardLinkLists LinkLists()
{
    return {App().settings.gHtmlFiles, DataFile("Url.Tmn"), DataFile("Anchors.Tav")};
}

FramesWizardArgs FramesArgs()
{
    return {LinkLists()};
}

ScriptWizardArgs ScriptArgs()
{
    return {LinkLists()};
}

// The user's name and e-mail go on pages only while the settings say so.
QString Author()
{
    return App().settings.gUserDefault ? App().settings.gUserName : QString();
}
QString EMail()
{
    return App().settings.gUserDefault ? App().settings.gUserEMail : QString();
}

// Describes the page's place only while a project is open; RunOnActivePage tests ProjectOpen()
// before it asks for this.
WizardProjectPlace ProjectPlace(const frmTavDocument &document)
{
    return {App().project.gProjectLocalFolder, document.CompletePath};
}

WizardPageColors ProjectColors()
{
    const CurrentProject &p = App().project;
    // The values are matched by position: the active link colour comes before the visited one.
    return {p.gProjectBackColor, p.gProjectTextColor, p.gProjectLinkColor,
            p.gProjectActiveLinkColor, p.gProjectVisitedLinkColor};
}

TableWizardArgs TableArgs()
{
    return {LinkLists(),
            DataFile("HyperLink.Tav"),
            DataFile("Image.Tav"),
            DataFile("LowSrc.Tav"),
            DataFile("DynSrc.Tav"),
            DataFile("Ole Object.Tav"),
            DataFile("Targets.Tav"),
            DataFile("Vrml.Tav")};
}

MetaWizardArgs MetaArgs()
{
    // The character set stands before the author here, but after the e-mail in the two page
    // wizards' arguments; the values are matched by position, so the order can't be copied from
    // one to the other.
    return {WizardGeneratorText(), App().settings.gCharacterSet, Author(), EMail(), LinkLists()};
}

HomePageWizardArgs HomePageArgs()
{
    return {WizardGeneratorText(), Author(), EMail(), App().settings.gCharacterSet, LinkLists()};
}

MinimalPageWizardArgs MinimalPageArgs()
{
    return {WizardGeneratorText(), Author(), EMail(), App().settings.gCharacterSet};
}

// One wizard for one run, held in the main window while it lives; whatever the run did, the
// main window's reference is empty again and the wizard gone when this goes.
class WizardRun
{
public:
    // The editor may be null, and the wizard then runs without being held. The window gets a bare
    // pointer; ownership stays with m_wizard.
    WizardRun() : m_editor(TheEditor()), m_wizard(std::make_unique<WizardEngine>())
    {
        if (m_editor)
            m_editor->HoldWizard(m_wizard.get());
        m_wizard->setLanguage(App().gLangue);
        m_wizard->setFontName(App().settings.gFontName);
    }
    // The body runs before the members are destroyed, so the window lets go of the pointer while
    // the engine still exists and never keeps one to a deleted wizard.
    ~WizardRun()
    {
        if (m_editor)
            m_editor->HoldWizard(nullptr);
    }
    // A copy's destructor would empty the window's reference while the first run is still going
    // on.
    WizardRun(const WizardRun &) = delete;
    WizardRun &operator=(const WizardRun &) = delete;

    WizardEngine &wizard() { return *m_wizard; }

private:
    // Not owned. Kept from the constructor so that the same window that took the wizard is the one
    // told to release it.
    EditorWindow *m_editor;
    std::unique_ptr<WizardEngine> m_wizard;
};

bool ProjectOpen()
{
    return App().project.gProjectOpen;
}

// Passes listType, 1 to 5 from the launchers below, on to the engine unchanged. The page is
// checked first, so no engine is made without one.
void RunListWizard(int listType)
{
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    WizardRun run;
    run.wizard().ListWizard(document->Texte, listType);
}

// The wizards that write into the active page: with a project open, the page's place in it
// goes with their arguments.
template <typename Args, typename ProjectArgs>
void RunOnActivePage(void (WizardEngine::*plain)(QPlainTextEdit *, const Args &),
                     void (WizardEngine::*inProject)(QPlainTextEdit *, const ProjectArgs &),
                     Args (*args)())
{
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    WizardRun run;
    // Only the chosen branch calls args(). With a project open, RunTableWizard ends in
    // TableWizardInProject(Texte, {TableArgs(), ProjectPlace(*document)}); without one it ends in
    // TableWizard(Texte, TableArgs()).
    if (ProjectOpen())
        (run.wizard().*inProject)(document->Texte, {args(), ProjectPlace(*document)});
    else
        (run.wizard().*plain)(document->Texte, args());
}

// The page wizards' road: an empty untitled document first, the busy pointer while the wizard
// is made ready, never past the launcher.
template <typename Run> bool RunOnEmptyDocument(Run &&wizardOn)
{
    // A false result ends the run before any wizard is made.
    if (!PrepareEmptyDocument())
        return false;
    // PrepareEmptyDocument reports only success, so the document to fill is looked up afterwards
    // as the active one.
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return false;
    // Held in an optional so that the busy pointer can end before the scope does; an early exit
    // while the engine is being built still restores it.
    std::optional<HourglassPointer> busy(std::in_place);
    WizardRun run;
    busy.reset(); // the wizard's dialog shows the default pointer
    wizardOn(run.wizard(), *document);
    // True means that the wizard was run, not that it wrote a page.
    return true;
}

} // namespace

QString WizardGeneratorText()
{
    return QStringLiteral("Uvo.Z Tavelo ") + Texts().VersionText();
}

// ---- Launchers ------------------------------------------------------------------------------

void RunNumberedListWizard()
{
    // The list type has its own numbering, apart from the command codes: a numbered list is 1
    // here, while CommandCode::NumberedListWizard is 21.
    RunListWizard(1);
}
void RunBulletedListWizard()
{
    RunListWizard(2);
}
void RunMenuListWizard()
{
    RunListWizard(3);
}
void RunDirectoryListWizard()
{
    RunListWizard(4);
}
void RunDefinitionListWizard()
{
    RunListWizard(5);
}

void RunTableWizard()
{
    RunOnActivePage(&WizardEngine::TableWizard, &WizardEngine::TableWizardInProject, &TableArgs);
}

void RunFramesWizard()
{
    RunOnActivePage(&WizardEngine::FramesWizard, &WizardEngine::FramesWizardInProject,
                    &FramesArgs);
}

void RunScriptWizard()
{
    RunOnActivePage(&WizardEngine::ScriptWizard, &WizardEngine::ScriptWizardInProject,
                    &ScriptArgs);
}

void RunMetaWizard()
{
    RunOnActivePage(&WizardEngine::MetaWizard, &WizardEngine::MetaWizardInProject, &MetaArgs);
}

void RunHomePageWizard()
{
    RunOnEmptyDocument([](WizardEngine &wizard, frmTavDocument &document) {
        if (ProjectOpen()) {
            const CurrentProject &p = App().project;
            // The home page gets the project's folder as its last value, where the minimal page
            // gets the document's own path.
            wizard.HomePageWizardInProject(document.Texte,
                                           {HomePageArgs(), p.gProjectBackgroundImage,
                                            ProjectColors(), p.gProjectInternalStyle,
                                            p.gProjectExternalStyle, p.gProjectLocalFolder});
        } else {
            wizard.HomePageWizard(document.Texte, HomePageArgs());
        }
    });
    // the page written (or the one kept at the document limit) takes the keyboard
    if (App().gDocCount > 0) {
        // Reached whatever RunOnEmptyDocument returned, so the active page is looked up again and
        // may be missing.
        if (frmTavDocument *active = ActiveDocument())
            active->Texte->setFocus();
    }
}

// Unlike RunHomePageWizard, this ignores the outcome and leaves the keyboard focus as the run left
// it.
void NewPageFromWizard()
{
    RunOnEmptyDocument([](WizardEngine &wizard, frmTavDocument &document) {
        if (ProjectOpen()) {
            const CurrentProject &p = App().project;
            wizard.MinimalPageWizardInProject(
                document.Texte, {MinimalPageArgs(), ProjectColors(), p.gProjectBackgroundImage,
                                 p.gProjectBackgroundWatermark, p.gProjectInternalStyle,
                                 p.gProjectExternalStyle, document.CompletePath});
        } else {
            wizard.MinimalPageWizard(document.Texte, MinimalPageArgs());
        }
    });
}

// ---- The stamp and the colour ---------------------------------------------------------------

QString LastUpdatedComment(int format, int langue, const QDateTime &moment)
{
    // Only 1 selects French; 2 and every other value give English. The same langue goes to the
    // date text, so that both halves of the comment follow one setting.
    const QString head = langue == 1 ? QStringLiteral("<!-- Date de dernière modification : ")
                                     : QStringLiteral("<!-- Last Updated : ");
    return head + DateTimeStampText(format, langue, moment) + QStringLiteral(" -->\r\n");
}

void InsertLastUpdatedComment(int format)
{
    frmTavDocument *document = ActiveDocument();
    if (!document)
        return;
    // The capture comes before the insertion, while the selection is still the user's.
    CaptureSelectedText(*document->Texte);
    InsertTextWithUndo(*document, LastUpdatedComment(format, App().gLangue, CurrentDateTime()),
                       CommandCode::DateStamp, false, true, false);
}

void InsertColorValue()
{
    EditorWindow *editor = TheEditor();
    frmTavDocument *document = ActiveDocument();
    // Without an editor both pointers stay null, so the one test below also covers editor, which
    // is dereferenced for the dialog's parent.
    CommonDialog *dialog = editor ? editor->CommonDialogControl() : nullptr;
    UZRfc *rfc = editor ? editor->RfcControl() : nullptr;
    if (!document || !dialog || !rfc)
        return;
    dialog->Flags = cdl::CCRGBInit; // opens on the colour chosen last
    if (!Dialogs().ShowColor(*dialog, &editor->Frame()))
        return;
    // the colour is converted before anything changes, so a colour without an HTML text keeps
    // the page and its Undo as they were
    const QString html = rfc->ColorToHtml(QString::number(dialog->Color));
    if (html.isEmpty())
        return;
    // The snapshot has to come before the text changes, so that it holds the page as Undo must
    // bring it back. The code and the flags follow the change, and the commands are refreshed
    // last, when there is a finished state to show.
    TakeUndoSnapshot(*document);
    document->Texte->setSelText(html);
    document->UndoValue = CommandCode::ColorValue;
    SetUndoRedoFlags(*document, true, true);
    RefreshUndoRedoCommands(*document);
}

// ---- The procedures the command table runs --------------------------------------------------

CommandProcedureList WizardProcedures()
{
    // The array is static, so its entries outlive the call. Each string has to match the name the
    // command table uses for that procedure.
    static constexpr CommandProcedure procedures[] = {
        NamedProcedure("RunBulletedListWizard", &RunBulletedListWizard),
        NamedProcedure("RunDefinitionListWizard", &RunDefinitionListWizard),
        NamedProcedure("RunDirectoryListWizard", &RunDirectoryListWizard),
        NamedProcedure("RunFramesWizard", &RunFramesWizard),
        NamedProcedure("InsertColorValue", &InsertColorValue),
        NamedProcedure("RunMenuListWizard", &RunMenuListWizard),
        NamedProcedure("RunMetaWizard", &RunMetaWizard),
        NamedProcedure("RunNumberedListWizard", &RunNumberedListWizard),
        NamedProcedure("RunTableWizard", &RunTableWizard),
        NamedProcedure("RunScriptWizard", &RunScriptWizard),
        NamedProcedure("RunHomePageWizard", &RunHomePageWizard),
        NamedProcedure("NewPageFromWizard", &NewPageFromWizard),
    };
    return procedures;
}

} // namespace tav
