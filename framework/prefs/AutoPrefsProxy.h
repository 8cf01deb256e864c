#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Behaviour.h"
#include "framework/prefs/AutoPrefsInjector.h"
#include "framework/prefs/PrefValue.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Quen::SimpleIoC::AutoPrefs {

// The scene component that owns the preference store. On waking it becomes Instance, survives
// scene loads and loads its own copy of the store from the persistent data folder, encrypted with
// the pass phrase and salt of the content asset "settings/AutoPrefs.asset.json" (without that
// asset it logs an error and keeps nothing). A pause writes the store.
class AutoPrefsProxy : public Engine::Behaviour {
public:
    static constexpr const char* kSettingsPath = "settings/AutoPrefs.asset.json";

    static void Reflect(Engine::TypeBuilder<AutoPrefsProxy>& t);

    // The proxy that woke last, or null once it is destroyed.
    static AutoPrefsProxy* Instance();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // The value stored under the key as T (bool, int, float, std::string, or PrefValue for any
    // kind); the default of T (false, 0, 0.0, "") when the key is absent. A key holding another
    // kind throws std::invalid_argument.
    template <class T>
    T GetPrefData(std::string_view prefName) const {
        const PrefValue* value = _autoPrefs ? _autoPrefs->GetSavedData(prefName) : nullptr;
        if (value == nullptr) return T{};
        if constexpr (std::is_same_v<T, PrefValue>) {
            return *value;
        } else {
            if (const T* typed = std::get_if<T>(value)) return *typed;
            if constexpr (std::is_same_v<T, std::string>) {
                if (std::holds_alternative<std::monostate>(*value)) return {};
            }
            throw std::invalid_argument("[AutoPrefs] \"" + std::string(prefName) +
                                        "\" holds another kind of value");
        }
    }

    // Stores the value (replacing an earlier one and its kind) and writes the store; a failed
    // write throws std::runtime_error (the value stays set).
    void SavePrefData(std::string prefName, PrefValue value);

private:
    std::unique_ptr<AutoPrefsInjector> _autoPrefs;
};

}  // namespace Quen::SimpleIoC::AutoPrefs
