/*
 * Sits between an integer event and a float listener, converting the value on the way through.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/behaviours/IValueSetter.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace CoreFramework::CommonBehaviourModule::Counters {

// Passes an integer on as a float.
class CastIntToFloat : public Engine::Behaviour, public ValueSetters::IValueSetter<int> {
public:
    // SetValue is registered as well as the event, so an event in data can call it by name.
    static void Reflect(Engine::TypeBuilder<CastIntToFloat>& t) {
        t.Field("_floatValueDispatch", &CastIntToFloat::_floatValueDispatch)
            .Method("SetValue", &CastIntToFloat::SetValue);
    }

    // A 32-bit float holds integers exactly up to 16777216; beyond that neighbours merge, so
    // 16777217 arrives as 16777216.
    void SetValue(int value) override { _floatValueDispatch.Invoke(static_cast<float>(value)); }

private:
    EngineExtensionsModule::InspectorEventExtensions::InspectorFloatEvent _floatValueDispatch;
};

}  // namespace CoreFramework::CommonBehaviourModule::Counters
