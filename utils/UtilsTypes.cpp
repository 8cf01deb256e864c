/*
 * Passes one registry through the registration function of each utility subfolder in turn, so a
 * class that content names is added to its own subfolder's function and needs no change here.
 */
#include "utils/UtilsTypes.h"

#include "utils/android/AndroidTypes.h"
#include "utils/net/ConnectivitySettings.h"
#include "utils/scroll/ScrollTypes.h"
#include "utils/sound/SoundTypes.h"
#include "utils/store_overlay/StoreOverlayTypes.h"
#include "utils/text/TextFixTypes.h"

namespace Utils {

void RegisterUtilsTypes(Engine::TypeRegistry& registry) {
    Scroll::RegisterScrollTypes(registry);
    TextFix::RegisterTextFixTypes(registry);
    NativeStore::RegisterStoreOverlayTypes(registry);
    AndroidPermissions::RegisterAndroidTypes(registry);
    Sounds::RegisterSoundTypes(registry);
    InternetConnection::RegisterNetTypes(registry);
}

}  // namespace Utils
