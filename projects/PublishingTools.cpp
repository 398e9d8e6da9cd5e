/*
 * Runs four tools on the open project, reached by ProgID through a ToolCall that keeps the first
 * failure until the tool is released. Each run copies the interface language, the font and project
 * values into the tool, makes one call by method name, then ends the call so that a kept failure
 * is shown. The two writers hold the wait pointer in an inner block that closes before End. The
 * ProgIDs are tied to their classes by the registration at the end, which has to run before these
 * tools can be created here.
 */
#include "projects/PublishingTools.h"

#include "core/AppState.h"
#include "core/HourglassPointer.h"
#include "platform/OptionalTools.h"
#include "projects/ChannelWriter.h"
#include "projects/FilesConverter.h"
#include "projects/LinksValidator.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/RobotsWriter.h"
#include "projects/ToolCall.h"
#include "projects/frmWpjProjectManager.h"

#include <QVariant>

#include <memory>

namespace tav {

namespace {

// A publishing tool's call; a tool that cannot be created is named in the failure.
struct PublishingToolCall : ToolCall
{
    // The description is built before the base class tries to create the tool, and is used only
    // when that creation gives null.
    explicit PublishingToolCall(const char16_t *progId)
        : ToolCall(progId, ProjectText(u"PubCannotCreateTool").arg(QString::fromUtf16(progId)))
    {
    }
};

// The written file shows in the explorer's list.
void ListExplorerFolderAgain()
{
    // Without an explorer there is no list to read again, so the null case does nothing.
    if (frmWpjProjectManager *explorer = TheProjectExplorer())
        explorer->pmRefreshDir();
}

} // namespace

void MakeProjectRobotsFile()
{
    const CurrentProject &c = App().project;
    PublishingToolCall tool(ProgIdSpider);
    {
        // The block ends before tool.End(), so a failure box never opens under the wait pointer.
        HourglassPointer hourglass;
        tool.Set("Language", App().gLangue)
            .Set("BasePath", c.gProjectLocalFolder)
            .Set("HttpRoot", QStringLiteral("http://") + c.gProjectHttpRoot)
            .Set("FontName", App().settings.gFontName)
            .Set("SaveFormat", QVariant::fromValue(c.gProjectServerPlatform));
        bool written = false;
        // Call tells whether the tool ran without an error, and written whether a file came of it.
        // A cancelled dialog gives true and false, so the list is left alone.
        if (tool.Call("MakeRobotFile", Q_RETURN_ARG(bool, written)) && written)
            ListExplorerFolderAgain();
    }
    tool.End();
}

void MakeProjectChannel()
{
    const CurrentProject &c = App().project;
    PublishingToolCall tool(ProgIdActiveChannel);
    {
        HourglassPointer hourglass;
        tool.Set("Language", App().gLangue)
            .Set("SaveFormat", QVariant::fromValue(c.gProjectServerPlatform))
            .Set("FontName", App().settings.gFontName);
        bool written = false;
        if (tool.Call("MakeChannel", Q_RETURN_ARG(bool, written),
                      Q_ARG(QString, c.gProjectLocalFolder), Q_ARG(QString, c.gProjectHttpRoot)) &&
            written)
            ListExplorerFolderAgain();
    }
    tool.End();
}

void VerifyProjectFilesFormat(bool quietWhenNothing)
{
    const CurrentProject &c = App().project;
    PublishingToolCall tool(ProgIdFilesConverter);
    tool.SetLanguageAndFont();
    // The property is set only when asked for, so a tool without it fails in the quiet check
    // alone.
    if (quietWhenNothing)
        tool.Set("QuietWhenNothing", true);
    // Qt matches the Q_ARG types with the method's signature at run time. A type changed on one
    // side still compiles, then fails as NoSuchMember.
    tool.Call("VerifyFormat", Q_ARG(QString, c.gProjectLocalFolder),
                                   Q_ARG(qint16, c.gProjectServerPlatform));
    tool.End();
}

void ValidateProjectLinks()
{
    const CurrentProject &c = App().project;
    PublishingToolCall tool(ProgIdLinksValidator);
    tool.SetLanguageAndFont().Call("GetAllLinks", Q_ARG(QString, c.gProjectLocalFolder),
                                   Q_ARG(QString, c.gProjectHttpRoot),
                                   Q_ARG(qint16, c.gProjectServerPlatform));
    tool.End();
}

void RegisterPublishingTools()
{
    // A factory is registered rather than an instance, because ToolCall owns its tool and deletes
    // it in End.
    OptionalTools().Register(QString::fromUtf16(ProgIdSpider),
                             [] { return std::make_unique<RobotsWriter>(); });
    OptionalTools().Register(QString::fromUtf16(ProgIdActiveChannel),
                             [] { return std::make_unique<ChannelWriter>(); });
    OptionalTools().Register(QString::fromUtf16(ProgIdFilesConverter),
                             [] { return std::make_unique<FilesConverter>(); });
    OptionalTools().Register(QString::fromUtf16(ProgIdLinksValidator),
                             [] { return std::make_unique<LinksValidator>(); });
}

} // namespace tav
