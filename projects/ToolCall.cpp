/*
 * Carries one use of a tool from creation to release, with m_failure as the state that decides
 * whether later steps run. Set and Call do nothing once it holds a value, so callers can chain
 * them without testing each result.
 */
#include "projects/ToolCall.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"

namespace tav {

QString ToolErrorMessage(int number, const QString &description)
{
    // The description is appended after arg, so a "%1" inside it is left as it is.
    return QStringLiteral("Err %1 : ").arg(number) + description;
}

void ShowToolError(int number, const QString &description)
{
    Utility().ShowMessage(ApplicationTitle(), ToolErrorMessage(number, description), vbOKOnly);
}

ToolCall::ToolCall(const char16_t *progId, const QString &cannotCreate)
    : m_tool(OptionalTools().Create(QString::fromUtf16(progId)))
{
    if (!m_tool)
        m_failure.emplace(CannotCreateObject, cannotCreate);
}

ToolCall &ToolCall::Set(const char *name, const QVariant &value)
{
    if (m_tool && !m_failure && !m_tool->setProperty(name, value))
        FailNoSuchMember(name);
    return *this;
}

ToolCall &ToolCall::SetLanguageAndFont()
{
    return Set("Language", App().gLangue).Set("FontName", App().settings.gFontName);
}

bool ToolCall::Raised(int number, const QString &description)
{
    // The first failure wins, but the return value still reports the number just given.
    if (number != 0 && !m_failure)
        m_failure.emplace(number, description);
    return number == 0;
}

bool ToolCall::End()
{
    m_tool.reset();
    if (!m_failure)
        return true;
    // The exchange empties m_failure, so the End run by the destructor shows no second box.
    const auto [number, description] = *std::exchange(m_failure, std::nullopt);
    ShowToolError(number, description);
    return false;
}

void ToolCall::FailNoSuchMember(const char *member)
{
    m_failure.emplace(NoSuchMember,
                      ProjectText(u"PubNoSuchMember").arg(QString::fromLatin1(member)));
}

} // namespace tav
