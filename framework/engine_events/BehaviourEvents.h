#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
class TypeRegistry;
}  // namespace Engine

// Components that raise an editor-wired event at one moment of their own life.
namespace CoreFramework::EngineExtensionsModule::BehaviourEvents {

// Raises _awakened once, when the component wakes (its object first active).
class AwakeEventDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<AwakeEventDispatcher>& t);
    void Awake() override { _awakened.Invoke(); }

private:
    Engine::Event<> _awakened;
};

// Raises _started once, before the first frame in which the component is active.
class StartEventDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<StartEventDispatcher>& t);
    void Start() override { _started.Invoke(); }

private:
    Engine::Event<> _started;
};

// Raises _enabled every time the component becomes active and enabled.
class EnableEventDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<EnableEventDispatcher>& t);
    void OnEnable() override { _enabled.Invoke(); }

private:
    Engine::Event<> _enabled;
};

// Raises _disabled every time the component stops being active and enabled, also when it is
// destroyed while active.
class DisableEventDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DisableEventDispatcher>& t);
    void OnDisable() override { _disabled.Invoke(); }

private:
    Engine::Event<> _disabled;
};

}  // namespace CoreFramework::EngineExtensionsModule::BehaviourEvents

namespace CoreFramework::EngineExtensionsModule {

// Registers the lifecycle dispatchers ("CoreFramework.EngineExtensionsModule.BehaviourEvents.*")
// and the names of MoveDirection.
void RegisterEngineEventsTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::EngineExtensionsModule
