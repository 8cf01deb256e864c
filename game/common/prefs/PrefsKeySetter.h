#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/prefs/PrefsKeySelector.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Prefs {

class PrefsFilter;

// Points a preference filter at the selected key.
class PrefsKeySetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PrefsKeySetter>& t);

    // The filter's key becomes the selector's selected key.
    void SetPrefsNameByKey();

private:
    PrefsKeySelector _prefsKeySelector;
    Engine::Ref<PrefsFilter> _prefsFilter;
};

}  // namespace Curova::Prefs
