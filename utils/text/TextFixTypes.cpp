/*
 * Ties the type names used in content, such as "Utils.TextFix.CurvedText", to their C++ types;
 * call it before loading objects that name them.
 */
#include "utils/text/TextFixTypes.h"

#include "engine/data/TypeRegistry.h"
#include "utils/text/CurvedText.h"
#include "utils/text/ScaleTextFont.h"

namespace Utils::TextFix {

void RegisterTextFixTypes(Engine::TypeRegistry& registry) {
    registry.Register<LanguagesForScale>("Utils.TextFix.LanguagesForScale");
    registry.Register<ScaleTextFont>("Utils.TextFix.ScaleTextFont");
    registry.Register<CurvedText>("Utils.TextFix.CurvedText");
}

}  // namespace Utils::TextFix
