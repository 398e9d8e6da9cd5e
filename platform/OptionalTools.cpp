/*
 * Keeps factories for optional tools by ProgID and answers whether a tool is available by actually
 * creating one and dropping it again. All the availability checks go through the one registry in
 * OptionalTools, so a tool counts only while its factory is registered.
 */
#include "platform/OptionalTools.h"

namespace tav {

void OptionalToolRegistry::Register(const QString &progId, OptionalToolFactory factory)
{
    // Registering a ProgID again replaces the earlier factory.
    m_factories.insert(progId, std::move(factory));
}

void OptionalToolRegistry::Unregister(const QString &progId)
{
    m_factories.remove(progId);
}

std::unique_ptr<OptionalTool> OptionalToolRegistry::Create(const QString &progId) const
{
    const auto it = m_factories.constFind(progId);
    // An empty factory can be registered too; calling it would throw, so it counts as no tool.
    if (it == m_factories.constEnd() || !*it)
        return nullptr;
    return (*it)();
}

OptionalToolRegistry &OptionalTools()
{
    static OptionalToolRegistry registry;
    return registry;
}

static bool CanCreate(const char16_t *progId)
{
    return OptionalTools().Create(QString::fromUtf16(progId)) != nullptr;
}

// Whatever the caller's pointer held is released, and it is null on return even when the answer is
// true.
bool IsWebBrowserAvailable(std::shared_ptr<OptionalTool> &gWebBrowser)
{
    gWebBrowser = OptionalTools().Create(QString::fromUtf16(ProgIdWebBrowser));
    const bool available = gWebBrowser != nullptr;
    // The built-in viewer makes its own object when it is first used.
    gWebBrowser.reset();
    return available;
}

bool IsLinksValidatorAvailable()
{
    return CanCreate(ProgIdLinksValidator);
}

bool IsFilesConverterAvailable()
{
    return CanCreate(ProgIdFilesConverter);
}

bool IsActiveChannelAvailable()
{
    return CanCreate(ProgIdActiveChannel);
}

bool IsSpiderAvailable()
{
    return CanCreate(ProgIdSpider);
}

bool IsSiteManagerAvailable()
{
    return CanCreate(ProgIdSiteManager);
}

} // namespace tav
