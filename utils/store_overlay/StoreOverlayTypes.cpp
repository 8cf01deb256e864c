/*
 * Ties the two component types to the names that content uses for them, so it must run before such
 * content is loaded, and the names must match it exactly.
 */
#include "utils/store_overlay/StoreOverlayTypes.h"

#include "engine/data/TypeRegistry.h"
#include "utils/store_overlay/AppStoreLoadingScreen.h"
#include "utils/store_overlay/ReceiverAnswerFromAppStore.h"

namespace Utils::NativeStore {

void RegisterStoreOverlayTypes(Engine::TypeRegistry& registry) {
    registry.Register<ReceiverAnswerFromAppStore>("Utils.NativeStore.ReceiverAnswerFromAppStore");
    registry.Register<AppStoreLoadingScreen>("Utils.NativeStore.AppStoreLoadingScreen");
}

}  // namespace Utils::NativeStore
