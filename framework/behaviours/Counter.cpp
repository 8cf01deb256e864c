/*
 * Counts additions that a filter permits and reports each through one of two events, chosen by
 * comparing the new total with the target.
 */
#include "framework/behaviours/Counter.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::CommonBehaviourModule::Counters {

void Counter::Reflect(Engine::TypeBuilder<Counter>& t) {
    t.Field("_changerFilter", &Counter::_changerFilter)
        .Field("_valueChanged", &Counter::_valueChanged)
        .Field("_counted", &Counter::_counted)
        .Field("_maxValue", &Counter::_maxValue)
        .Method("AddValue", &Counter::AddValue)
        .Method("SetMaxValue", &Counter::SetMaxValue)
        .Method("ResetToDefault", &Counter::ResetToDefault);
}

void Counter::AddValue(int value) {
    FiltersModule::IFilterBehaviour* filter = _changerFilter.Get();
    if (filter == nullptr) {
        Engine::Log::Error("[Counter] No filter to ask", this);
        return;
    }
    // A refusal is silent: the count stays and neither event is raised.
    if (!filter->IsPermitted()) return;
    // Adding comes before comparing, so the addition that reaches the target already raises
    // _counted: at 2 of 3, adding 1 gives 3, and 3 < 3 is false.
    _currentValue += value;
    (_currentValue < _maxValue ? _valueChanged : _counted).Invoke(_currentValue);
}

}  // namespace CoreFramework::CommonBehaviourModule::Counters
