#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/behaviours/IValueSetter.h"
#include "game/common/prefs/Detail/LazyAutoPrefs.h"
#include "game/common/prefs/PrefsKeySelector.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Prefs {

// Stores one value of type T under the selected key of every selector. Defined for bool, int,
// float and std::string (stored as an object value).
template <class T>
class BaseMultiplePrefsSetter : public Engine::Behaviour,
                                public CoreFramework::CommonBehaviourModule::ValueSetters::IValueSetter<T> {
public:
    static void Reflect(Engine::TypeBuilder<BaseMultiplePrefsSetter>& t);

    // Stores `value` under each selector's key, in list order.
    void SetValue(T value) override;

private:
    std::vector<PrefsKeySelector> _prefsKeySelectors;
    Detail::LazyAutoPrefs _autoPrefs;
};

class MultipleBoolPrefsSetter : public BaseMultiplePrefsSetter<bool> {};
class MultipleIntPrefsSetter : public BaseMultiplePrefsSetter<int> {};
class MultipleFloatPrefsSetter : public BaseMultiplePrefsSetter<float> {};
class MultipleStringPrefsSetter : public BaseMultiplePrefsSetter<std::string> {};

}  // namespace Curova::Prefs
