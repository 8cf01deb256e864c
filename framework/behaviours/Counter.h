#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/ICountable.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Counters {

// An integer count towards _maxValue. AddValue counts only when _changerFilter permits, then raises
// _valueChanged with the new value while it is below the target and _counted from the target on
// (the value is not clamped; negative additions count down the same way). Without a filter it
// logs an error and counts nothing.
class Counter : public Engine::Behaviour, public ICountable {
public:
    static void Reflect(Engine::TypeBuilder<Counter>& t);

    void AddValue(int value) override;
    void SetMaxValue(int value) override { _maxValue = value; }
    // Back to 0; the target stays.
    void ResetToDefault() override { _currentValue = 0; }

private:
    Engine::Ref<FiltersModule::IFilterBehaviour> _changerFilter;
    EngineExtensionsModule::InspectorEventExtensions::InspectorIntEvent _valueChanged;
    EngineExtensionsModule::InspectorEventExtensions::InspectorIntEvent _counted;
    int _maxValue = 0;
    int _currentValue = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Counters
