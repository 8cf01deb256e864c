#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class World;
}

namespace Utils::Detail {

// What BehaviourSingleton<T> keeps for one T during a run.
struct SingletonState {
    Engine::Ref<Engine::Behaviour> instance;  // reads empty once destroyed
    bool awakened = false;
    bool started = false;
    bool destroyed = false;
};

// The singleton states of one world, by derived type: a run starts with none registered.
class SingletonStates {
public:
    explicit SingletonStates(Engine::World& /*world*/) {}

    SingletonState& Of(std::type_index type) { return _states[type]; }

private:
    std::unordered_map<std::type_index, SingletonState> _states;
};

}  // namespace Utils::Detail
