/*
 * Connects the engine's component callbacks to an AutoPrefsInjector and publishes the proxy that
 * woke last through one function-local static. Awake has to get past the settings check before the
 * injector exists. Until then, or without the settings asset, saves and pauses do nothing and
 * reads give default values.
 */
#include "framework/prefs/AutoPrefsProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "framework/prefs/AutoPrefsSettings.h"

namespace Quen::SimpleIoC::AutoPrefs {
namespace {

Engine::Ref<AutoPrefsProxy>& Current() {
    static Engine::Ref<AutoPrefsProxy> current;
    return current;
}

}  // namespace

void AutoPrefsProxy::Reflect(Engine::TypeBuilder<AutoPrefsProxy>&) {}

AutoPrefsProxy* AutoPrefsProxy::Instance() {
    return Current().Get();
}

void AutoPrefsProxy::Awake() {
    // Set before the settings are loaded, so Instance also returns a proxy that ends up without a
    // store.
    Current() = this;
    Engine::DontDestroyOnLoad(gameObject());
    const AutoPrefsSettings* settings = Engine::Assets::Current().Load<AutoPrefsSettings>(kSettingsPath);
    if (settings == nullptr) {
        Engine::Log::Error(
            std::string("[AutoPrefs] No settings at ") + kSettingsPath + ": preferences are not kept", this);
        return;
    }
    _autoPrefs = std::make_unique<AutoPrefsInjector>(
        Engine::Application::persistentDataPath(),
        AutoPrefsInjector::Settings{settings->passPhrase(), settings->salt()},
        [] { return Engine::Application::FreeDiskSpaceMegabytes(); });
}

void AutoPrefsProxy::OnApplicationPause(bool paused) {
    // A resume also arrives here, with paused false, and writes nothing.
    if (paused && _autoPrefs) _autoPrefs->SaveData(AutoPrefsInjector::SavesDataFile);
}

void AutoPrefsProxy::SavePrefData(std::string prefName, PrefValue value) {
    if (_autoPrefs) _autoPrefs->SavePrefData(std::move(prefName), std::move(value));
}

}  // namespace Quen::SimpleIoC::AutoPrefs
