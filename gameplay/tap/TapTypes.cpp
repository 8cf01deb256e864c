/*
 * Ties each tap type to the string by which scene data names it. Registration has to come before a
 * scene using these types is loaded, as the test fixtures do in their constructors.
 */
#include "gameplay/tap/TapTypes.h"

#include "engine/data/TypeRegistry.h"
#include "gameplay/tap/PointerClick.h"
#include "gameplay/tap/PointerClickProxy.h"
#include "gameplay/tap/PointerDown.h"
#include "gameplay/tap/PointerDownProxy.h"
#include "gameplay/tap/PointerUp.h"
#include "gameplay/tap/PointerUpProxy.h"
#include "gameplay/tap/SimpleTap.h"

namespace CoreFramework::TapModule {

void RegisterTapTypes(Engine::TypeRegistry& registry) {
    registry.Register<Proxies::PointerDownProxy>("CoreFramework.TapModule.Proxies.PointerDownProxy");
    registry.Register<Proxies::PointerUpProxy>("CoreFramework.TapModule.Proxies.PointerUpProxy");
    registry.Register<PointerClickProxy>("CoreFramework.TapModule.PointerClickProxy");
    // The leading :: is needed because plain TapModule would here mean CoreFramework::TapModule,
    // which doesn't contain this class.
    registry.Register<::TapModule::PointerDown>("TapModule.PointerDown");
    registry.Register<::TapModule::PointerUp>("TapModule.PointerUp");
    registry.Register<PointerClick>("CoreFramework.TapModule.PointerClick");
    registry.Register<SimpleTap>("CoreFramework.TapModule.SimpleTap");
}

}  // namespace CoreFramework::TapModule
