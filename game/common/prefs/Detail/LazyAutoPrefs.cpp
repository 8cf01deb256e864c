/*
 * Caches the run's preferences component and looks it up again only while the reference is empty.
 */
#include "game/common/prefs/Detail/LazyAutoPrefs.h"

#include "engine/core/Log.h"

namespace Curova::Prefs::Detail {

Quen::SimpleIoC::AutoPrefs::AutoPrefsProxy* LazyAutoPrefs::Get(const Engine::Object& context) {
    if (!_autoPrefs) _autoPrefs = Quen::SimpleIoC::AutoPrefs::AutoPrefsProxy::Instance();
    // Tested again after the lookup, so every call made without a component logs the error anew.
    if (!_autoPrefs)
        Engine::Log::Error("[Prefs] No preferences component in this run: nothing is read or kept", &context);
    return _autoPrefs.Get();
}

}  // namespace Curova::Prefs::Detail
