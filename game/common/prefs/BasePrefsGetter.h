#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "framework/behaviours/IValueGetter.h"
#include "game/common/prefs/Detail/LazyAutoPrefs.h"
#include "game/common/prefs/PrefsKeySelector.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Prefs {

// Reads the value of type T stored under the selected key and raises _gettedPrefsValue with it.
// Defined for int (IntPrefsGetter).
template <class T>
class BasePrefsGetter : public Engine::Behaviour,
                        public CoreFramework::CommonBehaviourModule::ValueSetters::IValueGetter<T> {
public:
    static void Reflect(Engine::TypeBuilder<BasePrefsGetter>& t);

    // The stored value (T's default while the key was never stored), also raised with the event.
    T GetValue() override;
    // GetValue for editor events, the result dropped.
    void GetPref() { GetValue(); }

    const Engine::Event<T>& GettedPrefsValue() const { return _gettedPrefsValue; }
    void SetGettedPrefsValue(Engine::Event<T> event) { _gettedPrefsValue = std::move(event); }

private:
    PrefsKeySelector _prefsKeySelector;
    Detail::LazyAutoPrefs _autoPrefs;
    Engine::Event<T> _gettedPrefsValue;
};

}  // namespace Curova::Prefs
