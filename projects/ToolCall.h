#pragma once

#include "platform/OptionalTools.h"

#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

namespace tav {

// "Err <number> : <description>", the text of a tool's failure.
QString ToolErrorMessage(int number, const QString &description);
// The box of a tool's failure: OK only, the application title, ToolErrorMessage.
void ShowToolError(int number, const QString &description);

// One use of an optional tool reached by its ProgID, as a component is: the tool is created, its
// properties set one after the other and its members called; the first failure stops the rest
// and is kept, to be shown once the tool is released (by End, or when the call goes). The
// caller keeps the wait pointer over the work, so that the box comes with the default pointer.
class ToolCall
{
public:
    // The numbers of the failures to reach a tool at all.
    static constexpr int CannotCreateObject = 429;
    static constexpr int NoSuchMember = 438;

    // cannotCreate: the description shown when the tool cannot be created.
    ToolCall(const char16_t *progId, const QString &cannotCreate);
    ~ToolCall() { End(); }
    ToolCall(const ToolCall &) = delete;
    ToolCall &operator=(const ToolCall &) = delete;

    // The tool as its own class, for calls of its own members; null when it could not be
    // created (or is of another class).
    template <typename Tool> Tool *As() const { return qobject_cast<Tool *>(m_tool.get()); }

    ToolCall &Set(const char *name, const QVariant &value);
    // Every tool is given the interface language and font first.
    ToolCall &SetLanguageAndFont();

    // Calls the method by name with Q_ARG and Q_RETURN_ARG arguments; true when it ran and the
    // tool's ErrorNumber property reports no failure.
    template <typename... Arguments> bool Call(const char *method, Arguments... arguments)
    {
        if (!m_tool || m_failure)
            return false;
        if (!QMetaObject::invokeMethod(m_tool.get(), method, Qt::DirectConnection, arguments...)) {
            FailNoSuchMember(method);
            return false;
        }
        return Raised(m_tool->property("ErrorNumber").toInt(),
                      m_tool->property("ErrorDescription").toString());
    }
    // Keeps what a call of the tool raised, unless a failure is already kept; true when number
    // is 0.
    bool Raised(int number, const QString &description);

    // Releases the tool; then shows the failure, if any, and answers false.
    bool End();

private:
    void FailNoSuchMember(const char *member);

    std::unique_ptr<OptionalTool> m_tool;
    std::optional<std::pair<int, QString>> m_failure;
};

} // namespace tav
