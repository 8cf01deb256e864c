#pragma once

#include "engine/core/Ref.h"
#include "game/common/tutorial/HintBehaviourType.h"
#include "game/common/tutorial/HintCounterData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Counters {
class ICountable;
}

namespace Curova::Tutorial {

// A hint counter and the data asset that gives its maximum.
struct CounterContainer {
    static void Reflect(Engine::TypeBuilder<CounterContainer>& t);

    Engine::Ref<Curova::Hint::Data::HintCounterData> CounterData;
    Engine::Ref<CoreFramework::CommonBehaviourModule::Counters::ICountable> Counter;
};

// One entry of an authored table from counter kind to counter: {"Key": "ShowTimes", "Value": {...}}.
struct CounterContainerEntry {
    static void Reflect(Engine::TypeBuilder<CounterContainerEntry>& t);

    Hint::HintCounterType Key = Hint::HintCounterType::ShowTimes;
    CounterContainer Value;
};

}  // namespace Curova::Tutorial
