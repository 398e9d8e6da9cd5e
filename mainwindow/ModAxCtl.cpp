/*
 * Creates the insertion engines and pushes shared state into them: text box, font, project, data
 * files and language. Every push reads its values from App() or its arguments and walks an
 * EngineSet of raw pointers, passing over null members. For the font, project flag, text box,
 * project folder and document path, the HTML engine's value stands for the whole set: when it
 * already matches, no engine is touched, so these values must be changed on all engines together.
 * ApplySettingsToEngines compares engine by engine instead, and SetEnginesLanguage compares
 * nothing.
 */
#include "mainwindow/ModAxCtl.h"

#include "core/AppState.h"
#include "core/HistoryLists.h"
#include "core/QtTranslations.h"
#include "platform/AspEngine.h"
#include "platform/AttributeEngine.h"
#include "platform/ColdFusionEngine.h"
#include "platform/HtmlEngine.h"
#include "platform/JavaScriptEngine.h"
#include "platform/NetscapeEngine.h"
#include "platform/ObjectModelEngine.h"
#include "platform/OperationNames.h"
#include "platform/OptionalTools.h"
#include "platform/Platform.h"
#include "platform/ScriptPadEngine.h"
#include "platform/SsiEngine.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "platform/VbScriptEngine.h"

#include <array>

namespace tav {

EngineSet CreateEngines(QObject *owner)
{
    // The set holds plain pointers and owns nothing: the engines go with `owner`, and copies of
    // the set must not be used after that.
    EngineSet e;
    e.AspCtl = new AspEngine(owner);
    e.HomCtl = new ObjectModelEngine(owner);
    e.SsiCtl = new SsiEngine(owner);
    // the page variables its dialogs offer are kept in the labels history list
    e.SsiCtl->setHistoryAccess({&LoadHistoryFile, &SaveHistoryFile});
    e.JsCtl = new JavaScriptEngine(owner);
    e.VbsCtl = new VbScriptEngine(owner);
    e.ScrCtl = new ScriptPadEngine(owner);
    e.HtmlCtl = new HtmlEngine(owner);
    // its dialogs keep the values typed in the program's history lists
    e.HtmlCtl->setHistoryAccess({&LoadHistoryFile, &SaveHistoryFile});
    e.AttrsCtl = new AttributeEngine(owner);
    e.CfmCtl = new ColdFusionEngine(owner);
    e.NetNavCtl = new NetscapeEngine(owner);
    return e;
}

namespace {

using AllTen = std::array<InsertionEngine *, 10>;
using TheNine = std::array<ProjectInsertionEngine *, 9>;

// The usual order: ASP, object model, SSI, JavaScript, VBScript, script pad, HTML,
// attributes, ColdFusion, Netscape.
AllTen BindingOrder(const EngineSet &e)
{
    return {e.AspCtl, e.HomCtl,  e.SsiCtl,   e.JsCtl,  e.VbsCtl,
            e.ScrCtl, e.HtmlCtl, e.AttrsCtl, e.CfmCtl, e.NetNavCtl};
}

// The same without JavaScript, which knows nothing of projects, lists or folders.
TheNine NineInBindingOrder(const EngineSet &e)
{
    // JavaScript cannot slip in here: the array's element type is ProjectInsertionEngine, the
    // class that has the project, folder and list setters.
    return {e.AspCtl,  e.HomCtl,   e.SsiCtl, e.VbsCtl,   e.ScrCtl,
            e.HtmlCtl, e.AttrsCtl, e.CfmCtl, e.NetNavCtl};
}

// Works for both array types; `set` receives a reference, so the lambdas need no null test of
// their own.
template <typename Engines, typename Set> void ForEach(const Engines &engines, Set set)
{
    for (auto *engine : engines) {
        if (engine)
            set(*engine);
    }
}

// With gDataFiles "/data/", "Url.Tmn" gives "/data/Url.Tmn"; without the final slash it would give
// "/dataUrl.Tmn".
QString DataFile(const char *name)
{
    // The folder values end with "/": folder and name join as they stand.
    return App().settings.gDataFiles + QLatin1String(name);
}

} // namespace

void SetEnginesFontName(const EngineSet &engines)
{
    const QString &font = App().settings.gFontName;
    // Without an HTML engine there is nothing to compare with, so the font is pushed on every
    // call.
    if (engines.HtmlCtl && engines.HtmlCtl->FontName() == font)
        return;
    const EngineSet &e = engines;
    const AllTen order = {e.AspCtl, e.HomCtl, e.HtmlCtl, e.AttrsCtl, e.JsCtl,
                          e.ScrCtl, e.SsiCtl, e.VbsCtl,  e.CfmCtl,   e.NetNavCtl};
    ForEach(order, [&](InsertionEngine &engine) { engine.setFontName(font); });
}

void SetEnginesProjectOpen(const EngineSet &engines, bool open)
{
    // Same shortcut as for the font: the HTML engine answers for the nine, and its absence forces
    // the push.
    if (engines.HtmlCtl && engines.HtmlCtl->ProjectOpen() == open)
        return;
    ForEach(NineInBindingOrder(engines),
            [&](ProjectInsertionEngine &engine) { engine.setProjectOpen(open); });
}

void BindEnginesToActiveDocument(const EngineSet &engines, const ActiveDocumentView &active)
{
    const AppState &app = App();
    const CurrentProject &project = app.project;
    const TheNine nine = NineInBindingOrder(engines);

    // The font comes before the branches below, so it is kept up to date even with no document and
    // no project.
    SetEnginesFontName(engines);

    // With no document left, the engines must let go of the box: a pointer kept here would outlive
    // the closed window.
    if (app.gDocCount < 1) {
        ForEach(BindingOrder(engines),
                [](InsertionEngine &engine) { engine.setTargetTextBox(nullptr); });
    } else {
        // The very same box, not one with the same text.
        QPlainTextEdit *current = engines.HtmlCtl ? engines.HtmlCtl->TargetTextBox() : nullptr;
        // A null `current` means no HTML engine or no box bound yet; both lead to a push, even
        // when the active window has no box to give.
        if (!current || current != active.Texte) {
            ForEach(BindingOrder(engines),
                    [&](InsertionEngine &engine) { engine.setTargetTextBox(active.Texte); });
        }
    }

    SetEnginesProjectOpen(engines, project.gProjectOpen);

    // Folder and path are compared separately: moving to another document of the same project
    // pushes only the new path.
    if (project.gProjectOpen) {
        if (!engines.HtmlCtl || engines.HtmlCtl->ProjectFolder() != project.gProjectLocalFolder) {
            ForEach(nine, [&](ProjectInsertionEngine &engine) {
                engine.setProjectFolder(project.gProjectLocalFolder);
            });
        }
        if (app.gDocCount > 0) {
            if (!engines.HtmlCtl || engines.HtmlCtl->DocumentPath() != active.CompletePath) {
                ForEach(nine, [&](ProjectInsertionEngine &engine) {
                    engine.setDocumentPath(active.CompletePath);
                });
            }
            return;
        }
        // A project may be open with no document: the folder set above stays, and only the path is
        // emptied.
        ForEach(nine, [](ProjectInsertionEngine &engine) { engine.setDocumentPath(QString()); });
        return;
    }

    // Without a project an engine knows no folder and no document path.
    ForEach(nine, [](ProjectInsertionEngine &engine) { engine.setProjectFolder(QString()); });
    ForEach(nine, [](ProjectInsertionEngine &engine) { engine.setDocumentPath(QString()); });
}

void ApplySettingsToEngines(const EngineSet &engines)
{
    const AppState &app = App();
    const GeneralSettings &settings = app.settings;
    const QString anchors = DataFile("Anchors.Tav");

    // A plain loop rather than ForEach, because each engine is compared with the settings on its
    // own and may drop out halfway.
    for (InsertionEngine *engine : BindingOrder(engines)) {
        if (!engine)
            continue;
        if (engine->Language() != app.gLangue)
            engine->setLanguage(app.gLangue);

        // The cast yields null for an engine that is not a ProjectInsertionEngine, which is how
        // the language-only case is told apart.
        auto *bound = qobject_cast<ProjectInsertionEngine *>(engine);
        if (!bound)
            continue; // JavaScript takes the language only

        // The other list paths follow the anchors file: they all live in the same folder.
        if (bound->AnchorsFile() != anchors) {
            // Changing one of the other list paths alone on an engine would go unnoticed here
            // until the anchors path changes too.
            bound->setAnchorsFile(anchors);
            bound->setUrlListFile(DataFile("Url.Tmn"));
            if (auto *ssi = qobject_cast<SsiEngine *>(bound))
                ssi->setLabelsFile(DataFile("Label.Tav"));
            if (auto *html = qobject_cast<HtmlEngine *>(bound)) {
                // The list number indexes HtmlHistoryListFiles and is also cast to
                // HtmlHistoryList, so the enum and the file table must keep the same order.
                for (int list = 0; list < HtmlHistoryListCount; ++list)
                    html->setHistoryListPath(static_cast<HtmlHistoryList>(list),
                                             DataFile(HtmlHistoryListFiles[list]));
            }
        }

        // Only the SSI engine starts in gSsiFiles; the other eight share gHtmlFiles.
        const QString &folder = bound == engines.SsiCtl ? settings.gSsiFiles : settings.gHtmlFiles;
        if (bound->DefaultFolder() != folder)
            bound->setDefaultFolder(folder);
    }
}

void SetEnginesLanguage(const EngineSet &engines)
{
    const int language = App().gLangue;
    // Each shared component may be absent, so each is tested separately.
    Platform &platform = ThePlatform();
    if (platform.utility)
        platform.utility->setLanguage(language);
    if (platform.textProvider)
        platform.textProvider->setLanguage(language);
    if (platform.operationNames)
        platform.operationNames->setLanguage(language);
    // Qt's own texts too: the next Yes/No box, and the tab bars' scroll buttons
    InstallQtTranslations(language);

    const EngineSet &e = engines;
    const AllTen order = {e.AspCtl,  e.HomCtl, e.JsCtl,    e.SsiCtl, e.VbsCtl,
                          e.HtmlCtl, e.ScrCtl, e.AttrsCtl, e.CfmCtl, e.NetNavCtl};
    ForEach(order, [&](InsertionEngine &engine) { engine.setLanguage(language); });

    // The viewer is null until the first preview; ViewInBuiltInBrowser gives a new one the current
    // language itself.
    if (const std::shared_ptr<OptionalTool> &viewer = App().mainWindow.gWebBrowser)
        viewer->setProperty("Language", language);
}

} // namespace tav
