/*
 * Keeps one shared builder function, empty until provided, and hands out copies of it.
 */
#include "core/DefinitionPages.h"

namespace tav {

static DefinitionPageBuilder &Builder()
{
    static DefinitionPageBuilder builder;
    return builder;
}

void ProvideDefinitionPageBuilder(DefinitionPageBuilder build)
{
    Builder() = std::move(build);
}

DefinitionPageBuilder TheDefinitionPageBuilder()
{
    return Builder();
}

} // namespace tav
