#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "framework/filters/IConditionFilterBehaviour.h"
#include "game/common/prefs/Detail/LazyAutoPrefs.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Prefs {

// Permits by the flag stored under _prefName in the automatically persisted preferences.
class PrefsFilter : public Engine::Behaviour,
                    public CoreFramework::FiltersModule::IConditionFilterBehaviour<bool> {
public:
    static void Reflect(Engine::TypeBuilder<PrefsFilter>& t);

    // The stored flag; false while the key was never stored.
    bool IsPermitted() override;
    // Stores the flag under _prefName (written to the preference file at once).
    void SetCondition(bool condition) override;
    void CachePrefNameByString(std::string prefName) { _prefName = std::move(prefName); }

private:
    std::string _prefName;
    Detail::LazyAutoPrefs _autoPrefs;
};

}  // namespace Curova::Prefs
