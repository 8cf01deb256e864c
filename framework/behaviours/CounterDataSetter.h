#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/CounterData.h"
#include "framework/behaviours/ICountable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Counters {

// Sets the target of _counter from _counterData.
class CounterDataSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<CounterDataSetter>& t);

    // Logs an error and changes nothing when the counter or the data is missing.
    void SetValue();

private:
    Engine::Ref<ICountable> _counter;
    Engine::Ref<Data::CounterData> _counterData;
};

}  // namespace CoreFramework::CommonBehaviourModule::Counters
