/*
 * Registers the engine's web types, then the configuration and app check types of this module.
 * Content refers to a type by the text given here, as "$type" does in an asset, so the texts must
 * match.
 */
#include "services/web/WebTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/web/WebTypes.h"
#include "services/web/AppIdCheck.h"
#include "services/web/WebViewConfig.h"

namespace External::WV {

void RegisterWebTypes(Engine::TypeRegistry& registry) {
    Engine::Web::RegisterWebTypes(registry);
    registry.Register<Data::WebViewConfig>("External.WV.Data.WebViewConfig");
    registry.Register<CheckInstalledApps::AppIdRow>("External.WV.CheckInstalledApps.AppIdRow");
    registry.Register<CheckInstalledApps::AppIdCheck>("External.WV.CheckInstalledApps.AppIdCheck");
}

}  // namespace External::WV
