/*
 * Checks the functions that copy application state into the ten insertion engines. A test writes
 * the state through App(), calls one of the functions with an EngineSet and reads the values back
 * from the engines. Binding the target and the project, like setting the font and the project
 * flag, compares with the HTML engine alone, while applying the settings compares engine by
 * engine. To see whether a value was written again, the tests put a mark on an engine first: a
 * mark that survives means nothing was pushed.
 */
#include "mainwindow/ModAxCtl.h"

#include "core/AppState.h"
#include "core/Settings.h"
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
#include "tests/support/PlatformFixture.h"

#include <QObject>
#include <QPlainTextEdit>

#include <memory>

namespace tav {
namespace {

class ModAxCtlTest : public test::PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // App() is shared by the whole test program, so it is reset before the engines are made
        // and no project, font or language from an earlier test remains.
        App() = AppState{};
        engines = CreateEngines(&owner);
    }

    QList<InsertionEngine *> All() const
    {
        const EngineSet &e = engines;
        return {e.AspCtl, e.HomCtl,  e.SsiCtl,   e.JsCtl,  e.VbsCtl,
                e.ScrCtl, e.HtmlCtl, e.AttrsCtl, e.CfmCtl, e.NetNavCtl};
    }
    // JsCtl is left out because it is not a ProjectInsertionEngine; it has no project folder,
    // document path or project flag to check.
    QList<ProjectInsertionEngine *> Nine() const
    {
        const EngineSet &e = engines;
        return {e.AspCtl,  e.HomCtl,   e.SsiCtl, e.VbsCtl,   e.ScrCtl,
                e.HtmlCtl, e.AttrsCtl, e.CfmCtl, e.NetNavCtl};
    }
    // The engines other than the HTML one, whose values the compare-before-set rules read.
    QList<InsertionEngine *> OthersThanHtml() const
    {
        QList<InsertionEngine *> others = All();
        others.removeOne(engines.HtmlCtl);
        return others;
    }

    QObject owner;
    EngineSet engines;
    QPlainTextEdit pageA, pageB;
};

// The engines follow the document windows and the project through a working session.
TEST_F(ModAxCtlTest, BindingFollowsDocumentsAndProject)
{
    struct Step
    {
        const char *what;
        int docCount;
        QPlainTextEdit *active;
        QString path;
        bool projectOpen;
        QString projectFolder;
        // Expected on every engine (target) and on the nine (the rest).
        QPlainTextEdit *target;
        bool open;
        QString folder, documentPath;
    };
    const QString site = QStringLiteral("/home/u/Site/");
    // The rows run in order on the same engines, so a row starts from what the one before it left.
    // Rows that change just the letter case, such as index.htm to Index.htm, would keep the old
    // value if the comparison ignored case. Without an open project the document path stays empty,
    // even for /tmp/b.htm; with one it is passed on even when it is a bare name like WebPage1.
    const Step steps[] = {
        {"start-up, nothing open", 0, nullptr, {}, false, {}, nullptr, false, {}, {}},
        {"a new document", 1, &pageA, QStringLiteral("WebPage1"), false, {}, &pageA, false, {}, {}},
        {"a second document",
         2,
         &pageB,
         QStringLiteral("/tmp/b.htm"),
         false,
         {},
         &pageB,
         false,
         {},
         {}},
        {"the first activated again",
         2,
         &pageA,
         QStringLiteral("WebPage1"),
         false,
         {},
         &pageA,
         false,
         {},
         {}},
        {"a project opened", 2, &pageA, QStringLiteral("WebPage1"), true, site, &pageA, true, site,
         QStringLiteral("WebPage1")},
        {"a project page activated", 2, &pageB, site + QStringLiteral("index.htm"), true, site,
         &pageB, true, site, site + QStringLiteral("index.htm")},
        {"the page renamed: only letter case", 2, &pageB, site + QStringLiteral("Index.htm"), true,
         site, &pageB, true, site, site + QStringLiteral("Index.htm")},
        {"the project folder: only letter case", 2, &pageB, site + QStringLiteral("Index.htm"),
         true, QStringLiteral("/home/u/site/"), &pageB, true, QStringLiteral("/home/u/site/"),
         site + QStringLiteral("Index.htm")},
        {"one document closed", 1, &pageA, QStringLiteral("WebPage1"), true, site, &pageA, true,
         site, QStringLiteral("WebPage1")},
        {"the last document closed", 0, nullptr, {}, true, site, nullptr, true, site, {}},
        {"a document in the project", 1, &pageB, site + QStringLiteral("a.htm"), true, site, &pageB,
         true, site, site + QStringLiteral("a.htm")},
        {"the project closed",
         1,
         &pageB,
         site + QStringLiteral("a.htm"),
         false,
         {},
         &pageB,
         false,
         {},
         {}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        App().gDocCount = s.docCount;
        App().project.gProjectOpen = s.projectOpen;
        App().project.gProjectLocalFolder = s.projectFolder;
        // The binding takes the text box and path as arguments but the project's state from App(),
        // so that has to be set first.
        BindEnginesToActiveDocument(engines, {s.active, s.path});
        for (InsertionEngine *engine : All())
            EXPECT_EQ(engine->TargetTextBox(), s.target) << engine->metaObject()->className();
        for (ProjectInsertionEngine *engine : Nine()) {
            const char *name = engine->metaObject()->className();
            EXPECT_EQ(engine->ProjectOpen(), s.open) << name;
            EXPECT_EQ(engine->ProjectFolder(), s.folder) << name;
            EXPECT_EQ(engine->DocumentPath(), s.documentPath) << name;
        }
    }
}

// The binding reads the HTML engine's values and pushes only what differs from them.
TEST_F(ModAxCtlTest, BindingComparesWithTheHtmlEngineOnly)
{
    App().gDocCount = 1;
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = QStringLiteral("/site/");
    App().settings.gFontName = QStringLiteral("Arial");
    BindEnginesToActiveDocument(engines, {&pageA, QStringLiteral("/site/a.htm")});

    // Leave marks on every other engine: a value pushed again would overwrite them.
    QPlainTextEdit mark;
    for (InsertionEngine *engine : OthersThanHtml()) {
        // The HTML engine gets no mark and still matches the state in App(), so the next call
        // finds no difference in target, folder, path or flag.
        engine->setTargetTextBox(&mark);
        if (auto *bound = qobject_cast<ProjectInsertionEngine *>(engine)) {
            bound->setProjectFolder(QStringLiteral("mark"));
            bound->setDocumentPath(QStringLiteral("mark"));
            bound->setProjectOpen(false);
        }
    }
    // Same document, same project: nothing is pushed, but a new font is.
    App().settings.gFontName = QStringLiteral("arial");
    // Of the values compared, the font alone has moved, from Arial to arial. It reaches the marked
    // engines while their other marks stay.
    BindEnginesToActiveDocument(engines, {&pageA, QStringLiteral("/site/a.htm")});
    for (InsertionEngine *engine : OthersThanHtml()) {
        EXPECT_EQ(engine->TargetTextBox(), &mark);
        EXPECT_EQ(engine->FontName(), u"arial") << "a change of letter case is a change";
        if (auto *bound = qobject_cast<ProjectInsertionEngine *>(engine)) {
            EXPECT_EQ(bound->ProjectFolder(), u"mark");
            EXPECT_EQ(bound->DocumentPath(), u"mark");
            EXPECT_FALSE(bound->ProjectOpen());
        }
    }
    // Without a project, folder and path are cleared on the nine without comparing.
    App().project.gProjectOpen = false;
    // With the project flag now false, the path passed in is not used: the nine must end with an
    // empty path although /site/a.htm is given.
    BindEnginesToActiveDocument(engines, {&pageA, QStringLiteral("/site/a.htm")});
    for (ProjectInsertionEngine *engine : Nine()) {
        EXPECT_TRUE(engine->ProjectFolder().isEmpty());
        EXPECT_TRUE(engine->DocumentPath().isEmpty());
        EXPECT_FALSE(engine->ProjectOpen());
    }
}

TEST_F(ModAxCtlTest, FontAndProjectFlagArePushedOnlyWhenTheHtmlEngineDiffers)
{
    App().settings.gFontName = QStringLiteral("Sans");
    SetEnginesFontName(engines);
    SetEnginesProjectOpen(engines, true);
    for (InsertionEngine *engine : All())
        EXPECT_EQ(engine->FontName(), u"Sans");
    for (ProjectInsertionEngine *engine : Nine())
        EXPECT_TRUE(engine->ProjectOpen());

    // AspCtl is put out of step while HtmlCtl already holds the values to be set. Since the HTML
    // engine is the one compared, the calls find no difference and AspCtl keeps its mark.
    engines.AspCtl->setFontName(QStringLiteral("mark"));
    engines.AspCtl->setProjectOpen(false);
    SetEnginesFontName(engines);
    SetEnginesProjectOpen(engines, true);
    EXPECT_EQ(engines.AspCtl->FontName(), u"mark");
    EXPECT_FALSE(engines.AspCtl->ProjectOpen());

    // A change of case in the font and a cleared flag both differ from what HtmlCtl holds, so they
    // go out to the whole set and AspCtl is brought back with it.
    App().settings.gFontName = QStringLiteral("SANS");
    SetEnginesFontName(engines);
    SetEnginesProjectOpen(engines, false);
    for (InsertionEngine *engine : All())
        EXPECT_EQ(engine->FontName(), u"SANS");
    for (ProjectInsertionEngine *engine : Nine())
        EXPECT_FALSE(engine->ProjectOpen());
}

TEST_F(ModAxCtlTest, SettingsReachEachEngineByItsOwnValues)
{
    GeneralSettings &s = App().settings;
    s.gDataFiles = QStringLiteral("/data/");
    s.gHtmlFiles = QStringLiteral("/html/");
    s.gSsiFiles = QStringLiteral("/ssi/");
    App().gLangue = 1;
    ApplySettingsToEngines(engines);

    for (InsertionEngine *engine : All())
        EXPECT_EQ(engine->Language(), 1);
    for (ProjectInsertionEngine *engine : Nine()) {
        // The folder setting already ends in a slash, and the path is that setting followed by the
        // file name: /data/ and Anchors.Tav give /data/Anchors.Tav.
        EXPECT_EQ(engine->AnchorsFile(), u"/data/Anchors.Tav");
        EXPECT_EQ(engine->UrlListFile(), u"/data/Url.Tmn");
        // The SSI engine starts from gSsiFiles, the other eight from gHtmlFiles.
        EXPECT_EQ(engine->DefaultFolder(), engine == engines.SsiCtl ? u"/ssi/" : u"/html/");
    }
    EXPECT_EQ(engines.SsiCtl->LabelsFile(), u"/data/Label.Tav");
    EXPECT_EQ(engines.HtmlCtl->HistoryListPath(HtmlHistoryList::ActiveXCodeBase),
              u"/data/ActiveX CodeBase.Tav");
    EXPECT_EQ(engines.HtmlCtl->HistoryListPath(HtmlHistoryList::IsIndexAction),
              u"/data/IsIndex Action.Tav");
    EXPECT_EQ(engines.HtmlCtl->HistoryListPath(HtmlHistoryList::Vrml), u"/data/Vrml.Tav");
    // The cast from a plain counter needs the enumerators to run from 0 to HtmlHistoryListCount -
    // 1 without gaps.
    for (int list = 0; list < HtmlHistoryListCount; ++list)
        EXPECT_TRUE(engines.HtmlCtl->HistoryListPath(HtmlHistoryList(list)).endsWith(u".Tav"));

    // Only the HTML folder changes: the start folders follow, the list paths are not
    // touched (the anchors file, which they follow, is unchanged).
    for (ProjectInsertionEngine *engine : Nine())
        engine->setUrlListFile(QStringLiteral("mark"));
    s.gHtmlFiles = QStringLiteral("/Html/");
    ApplySettingsToEngines(engines);
    for (ProjectInsertionEngine *engine : Nine()) {
        EXPECT_EQ(engine->UrlListFile(), u"mark");
        EXPECT_EQ(engine->DefaultFolder(), engine == engines.SsiCtl ? u"/ssi/" : u"/Html/");
    }

    // The data folder changes: every list path follows.
    s.gDataFiles = QStringLiteral("/Data/");
    // The new folder differs from the old in case alone, /data/ to /Data/. That changes the
    // anchors path, and with it the URL list marked above is written again.
    ApplySettingsToEngines(engines);
    for (ProjectInsertionEngine *engine : Nine()) {
        EXPECT_EQ(engine->AnchorsFile(), u"/Data/Anchors.Tav");
        EXPECT_EQ(engine->UrlListFile(), u"/Data/Url.Tmn");
    }
    EXPECT_EQ(engines.SsiCtl->LabelsFile(), u"/Data/Label.Tav");
    EXPECT_EQ(engines.HtmlCtl->HistoryListPath(HtmlHistoryList::Targets), u"/Data/Targets.Tav");

    // Each engine is compared on its own: one engine out of step is brought back alone.
    engines.CfmCtl->setLanguage(2);
    // The settings are unchanged and the HTML engine still agrees with them, so a comparison with
    // HtmlCtl alone would miss this engine.
    engines.CfmCtl->setDefaultFolder(QString());
    ApplySettingsToEngines(engines);
    EXPECT_EQ(engines.CfmCtl->Language(), 1);
    EXPECT_EQ(engines.CfmCtl->DefaultFolder(), u"/Html/");
}

// JavaScript receives the target, the font and the language, and nothing of the project.
TEST_F(ModAxCtlTest, JavaScriptGetsOnlyTargetFontAndLanguage)
{
    // The cast checks the type at run time: null means that JsCtl has no project properties for
    // the binding to set.
    EXPECT_EQ(qobject_cast<ProjectInsertionEngine *>(engines.JsCtl), nullptr);
    App().gDocCount = 1;
    App().gLangue = 1;
    App().settings.gFontName = QStringLiteral("Serif");
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = QStringLiteral("/site/");
    BindEnginesToActiveDocument(engines, {&pageA, QStringLiteral("/site/a.htm")});
    ApplySettingsToEngines(engines);
    EXPECT_EQ(engines.JsCtl->TargetTextBox(), &pageA);
    EXPECT_EQ(engines.JsCtl->FontName(), u"Serif");
    EXPECT_EQ(engines.JsCtl->Language(), 1);
}

TEST_F(ModAxCtlTest, LanguageIsSetEverywhereWithoutComparing)
{
    // OptionalTool itself keeps the language, so an empty subclass is enough to see it arrive.
    struct Viewer final : OptionalTool
    {
    };
    App().mainWindow.gWebBrowser = std::make_shared<Viewer>();
    App().gLangue = 1;
    SetEnginesLanguage(engines);
    // The language also goes beyond the engine set, to the shared utility, text and operation
    // objects, which the call must reach without their being passed in.
    EXPECT_EQ(Utility().Language(), 1);
    EXPECT_EQ(Texts().Language(), 1);
    EXPECT_EQ(Operations().Language(), 1);
    for (InsertionEngine *engine : All())
        EXPECT_EQ(engine->Language(), 1);
    EXPECT_EQ(App().mainWindow.gWebBrowser->Language(), 1);

    App().mainWindow.gWebBrowser.reset();
    App().gLangue = 2;
    SetEnginesLanguage(engines); // no viewer: nothing to tell
    EXPECT_EQ(engines.NetNavCtl->Language(), 2);
}

// An engine that could not be made is passed over; the others are still bound.
TEST_F(ModAxCtlTest, MissingEnginesArePassedOver)
{
    // The copy refers to the same engine objects, so clearing two entries here leaves those
    // objects reachable through engines for the checks below.
    EngineSet partial = engines;
    partial.HtmlCtl = nullptr;
    partial.JsCtl = nullptr;
    App().gDocCount = 1;
    App().gLangue = 1;
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = QStringLiteral("/site/");
    // The HTML engine is the one the binding compares with. Even when it is missing, the remaining
    // engines must get their target and project.
    BindEnginesToActiveDocument(partial, {&pageA, QStringLiteral("/site/a.htm")});
    ApplySettingsToEngines(partial);
    SetEnginesLanguage(partial);
    EXPECT_EQ(engines.AspCtl->TargetTextBox(), &pageA);
    EXPECT_EQ(engines.AspCtl->DocumentPath(), u"/site/a.htm");
    // The HTML engine exists but was not in the set passed, so it must not have been touched.
    EXPECT_EQ(engines.HtmlCtl->TargetTextBox(), nullptr);
    // An empty set leaves no engine to check; the call passes by returning.
    BindEnginesToActiveDocument(EngineSet{}, {&pageA, {}});
}

// No optional tool is provided: after the start-up's settings load every flag is false and
// no viewer object is left behind.
TEST_F(ModAxCtlTest, ProbesWithNoToolLeaveEveryFlagFalse)
{
    // s is a reference into App(), so after the load it shows what LoadSettings wrote there.
    GeneralSettings &s = App().settings;
    // The flags start as true, so a false found after the load must have been written by it.
    s.gHasWebBrowser = s.gHasLinksValidator = s.gHasFilesConverter = s.gHasActiveChannel =
        s.gHasSpider = s.gHasSiteManager = s.gHasFtpClient = true;
    LoadSettings();
    EXPECT_FALSE(s.gHasWebBrowser || s.gHasLinksValidator || s.gHasFilesConverter ||
                 s.gHasActiveChannel || s.gHasSpider || s.gHasSiteManager || s.gHasFtpClient);
    EXPECT_EQ(App().mainWindow.gWebBrowser, nullptr);
}

} // namespace
} // namespace tav
