/*
 * Copies maximum counts from data assets into counters when SetMaxValues is called, which
 * reflection also exposes by name. The Key of an entry is not read here, so the pairing rests on
 * the references inside its Value alone.
 */
#include "game/common/tutorial/CountersMaxValueSetter.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "framework/behaviours/ICountable.h"

namespace Curova::Tutorial::Hint {

void CountersMaxValueSetter::Reflect(Engine::TypeBuilder<CountersMaxValueSetter>& t) {
    t.Field("_counterContainer", &CountersMaxValueSetter::_counterContainer)
        .Method("SetMaxValues", &CountersMaxValueSetter::SetMaxValues);
}

void CountersMaxValueSetter::SetMaxValues() {
    for (const CounterContainerEntry& entry : _counterContainer) {
        const auto* data = entry.Value.CounterData.Get();
        auto* counter = entry.Value.Counter.Get();
        if (data == nullptr || counter == nullptr) {
            Engine::Log::Warning(
                "[CountersMaxValueSetter] A hint counter entry lacks its counter or its data", this);
            // Goes on with the next entry, so one incomplete entry does not hold back the rest.
            continue;
        }
        counter->SetMaxValue(data->MaxCount());
    }
}

}  // namespace Curova::Tutorial::Hint
