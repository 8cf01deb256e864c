/*
 * Makes four event dispatchers and the direction enum known to the type registry, so content can
 * name them. Each Reflect exposes one event field, and RegisterEngineEventsTypes ties the classes
 * to their names. It has to run before content that uses these names is loaded.
 */
#include "framework/engine_events/BehaviourEvents.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/engine_events/MoveDirection.h"

namespace CoreFramework::EngineExtensionsModule::BehaviourEvents {

// Here and in the three below, the string is the key under which content lists the listeners.
void AwakeEventDispatcher::Reflect(Engine::TypeBuilder<AwakeEventDispatcher>& t) {
    t.Field("_awakened", &AwakeEventDispatcher::_awakened);
}
void StartEventDispatcher::Reflect(Engine::TypeBuilder<StartEventDispatcher>& t) {
    t.Field("_started", &StartEventDispatcher::_started);
}
void EnableEventDispatcher::Reflect(Engine::TypeBuilder<EnableEventDispatcher>& t) {
    t.Field("_enabled", &EnableEventDispatcher::_enabled);
}
void DisableEventDispatcher::Reflect(Engine::TypeBuilder<DisableEventDispatcher>& t) {
    t.Field("_disabled", &DisableEventDispatcher::_disabled);
}

}  // namespace CoreFramework::EngineExtensionsModule::BehaviourEvents

namespace CoreFramework::EngineExtensionsModule {

void RegisterEngineEventsTypes(Engine::TypeRegistry& registry) {
    using namespace BehaviourEvents;
    // The C++ namespace written with dots; content must give the full name, such as this prefix
    // followed by "AwakeEventDispatcher".
    const std::string ns = "CoreFramework.EngineExtensionsModule.BehaviourEvents.";
    registry.Register<AwakeEventDispatcher>(ns + "AwakeEventDispatcher");
    registry.Register<StartEventDispatcher>(ns + "StartEventDispatcher");
    registry.Register<EnableEventDispatcher>(ns + "EnableEventDispatcher");
    registry.Register<DisableEventDispatcher>(ns + "DisableEventDispatcher");
    // Pairs each direction with its text name. A direction added to the enum needs an entry here
    // and a case in SwipeEventInvoker.
    registry.RegisterEnum<MoveDirection>({{"Left", MoveDirection::Left},
                                          {"Up", MoveDirection::Up},
                                          {"Right", MoveDirection::Right},
                                          {"Down", MoveDirection::Down},
                                          {"None", MoveDirection::None}});
}

}  // namespace CoreFramework::EngineExtensionsModule
