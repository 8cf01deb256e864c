/*
 * Copies the target held in a data asset into a counter when SetValue is called.
 */
#include "framework/behaviours/CounterDataSetter.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::CommonBehaviourModule::Counters {

void CounterDataSetter::Reflect(Engine::TypeBuilder<CounterDataSetter>& t) {
    t.Field("_counter", &CounterDataSetter::_counter)
        .Field("_counterData", &CounterDataSetter::_counterData)
        .Method("SetValue", &CounterDataSetter::SetValue);
}

void CounterDataSetter::SetValue() {
    // Both references are checked first, as the last line goes through each.
    if (!_counter || !_counterData) {
        Engine::Log::Error("[CounterDataSetter] The counter or its data is missing", this);
        return;
    }
    // The number is copied, so a later change in the data needs another SetValue to reach the
    // counter.
    _counter->SetMaxValue(_counterData->GetMaxValue());
}

}  // namespace CoreFramework::CommonBehaviourModule::Counters
