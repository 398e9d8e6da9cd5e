#include "projects/PublishingTools.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "platform/OptionalTools.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ChannelWriter.h"
#include "projects/FilesConverter.h"
#include "projects/LinksValidator.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/RobotsWriter.h"
#include "projects/frmWpjProjectManager.h"

#include <QMetaObject>
#include <QVariant>

#include <memory>
#include <optional>

namespace tav {

namespace {

// The numbers of the failures to reach a tool at all.
constexpr int CannotCreateObject = 429;
constexpr int NoSuchMember = 438;

// One call of a tool reached by its ProgID and its members' names, as a component is: the tool
// is created, its properties set one after the other and its method called; the first failure
// stops the rest and is kept for the caller to show once the tool is released.
class ToolCall
{
public:
    explicit ToolCall(const char16_t *progId)
        : m_progId(QString::fromUtf16(progId)), m_tool(OptionalTools().Create(m_progId))
    {
        if (!m_tool)
            Fail(CannotCreateObject, ProjectText(u"PubCannotCreateTool").arg(m_progId));
    }

    ToolCall &Set(const char *name, const QVariant &value)
    {
        if (m_tool && !m_failure && !m_tool->setProperty(name, value))
            Fail(NoSuchMember, ProjectText(u"PubNoSuchMember").arg(QString::fromLatin1(name)));
        return *this;
    }
    // Every tool is given the interface language and font first.
    ToolCall &SetLanguageAndFont()
    {
        return Set("Language", App().gLangue).Set("FontName", App().settings.gFontName);
    }

    // Calls the method with Q_ARG and Q_RETURN_ARG arguments; true when it ran and reported no
    // failure.
    template <typename... Arguments> bool Call(const char *method, Arguments... arguments)
    {
        if (!m_tool || m_failure)
            return false;
        if (!QMetaObject::invokeMethod(m_tool.get(), method, Qt::DirectConnection, arguments...)) {
            Fail(NoSuchMember, ProjectText(u"PubNoSuchMember").arg(QString::fromLatin1(method)));
            return false;
        }
        const int number = m_tool->property("ErrorNumber").toInt();
        if (number != 0) {
            Fail(number, m_tool->property("ErrorDescription").toString());
            return false;
        }
        return true;
    }

    // Releases the tool; then shows the failure, if any.
    void End()
    {
        m_tool.reset();
        if (m_failure)
            ShowToolError(m_failure->first, m_failure->second);
        m_failure.reset();
    }

    // However the operation ends, the tool is released and its failure shown.
    ~ToolCall() { End(); }

private:
    void Fail(int number, const QString &description) { m_failure.emplace(number, description); }

    QString m_progId;
    std::unique_ptr<OptionalTool> m_tool;
    std::optional<std::pair<int, QString>> m_failure;
};

// The written file shows in the explorer's list.
void ListExplorerFolderAgain()
{
    if (frmWpjProjectManager *explorer = TheProjectExplorer())
        explorer->pmRefreshDir();
}

} // namespace

void ShowToolError(int number, const QString &description)
{
    Utility().ShowMessage(ApplicationTitle(),
                          QStringLiteral("Err ") + QString::number(number) + QStringLiteral(" : ") +
                              description,
                          vbOKOnly);
}

void MakeProjectRobotsFile()
{
    const CurrentProject &c = App().project;
    ToolCall tool(ProgIdSpider);
    {
        HourglassPointer hourglass;
        tool.Set("Language", App().gLangue)
            .Set("BasePath", c.gProjectLocalFolder)
            .Set("HttpRoot", QStringLiteral("http://") + c.gProjectHttpRoot)
            .Set("FontName", App().settings.gFontName)
            .Set("SaveFormat", QVariant::fromValue(c.gProjectServerPlatform));
        bool written = false;
        if (tool.Call("MakeRobotFile", Q_RETURN_ARG(bool, written)) && written)
            ListExplorerFolderAgain();
    }
    tool.End();
}

void MakeProjectChannel()
{
    const CurrentProject &c = App().project;
    ToolCall tool(ProgIdActiveChannel);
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

void VerifyProjectFilesFormat()
{
    const CurrentProject &c = App().project;
    ToolCall tool(ProgIdFilesConverter);
    tool.SetLanguageAndFont().Call("VerifyFormat", Q_ARG(QString, c.gProjectLocalFolder),
                                   Q_ARG(qint16, c.gProjectServerPlatform));
    tool.End();
}

void ValidateProjectLinks()
{
    const CurrentProject &c = App().project;
    ToolCall tool(ProgIdLinksValidator);
    tool.SetLanguageAndFont().Call("GetAllLinks", Q_ARG(QString, c.gProjectLocalFolder),
                                   Q_ARG(QString, c.gProjectHttpRoot),
                                   Q_ARG(qint16, c.gProjectServerPlatform));
    tool.End();
}

void RegisterPublishingTools()
{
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
