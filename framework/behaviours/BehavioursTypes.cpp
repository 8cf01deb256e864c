/*
 * Registers the module's components and data types with a type registry under dotted string names.
 * Loaded object descriptions pick a component by that name in their "type" entry, so registration
 * has to come before loading. Each name is the module prefix followed by the C++ namespaces below
 * the module and the class name.
 */
#include "framework/behaviours/BehavioursTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/behaviours/BoxColliderConfigurator.h"
#include "framework/behaviours/CastIntToFloat.h"
#include "framework/behaviours/Counter.h"
#include "framework/behaviours/CounterData.h"
#include "framework/behaviours/CounterDataSetter.h"
#include "framework/behaviours/DestroyObject.h"
#include "framework/behaviours/FPSCounter.h"
#include "framework/behaviours/PolygonColliderConfigurator.h"
#include "framework/behaviours/SpriteRendererMaterialConfigurator.h"
#include "framework/behaviours/StateChanger.h"
#include "framework/behaviours/SwipeDetector.h"
#include "framework/behaviours/SwipeDirectionDefiner.h"
#include "framework/behaviours/SwipeEventInvoker.h"
#include "framework/behaviours/SwipeFilterByDuration.h"
#include "framework/behaviours/SwipeFilterData.h"
#include "framework/behaviours/SwipeObjectDetector.h"
#include "framework/behaviours/Visualizer.h"

namespace CoreFramework::CommonBehaviourModule {

// May run more than once in a process, since test fixtures call it from SetUp on the registry that
// TypeRegistry::Instance() returns.
void RegisterBehavioursTypes(Engine::TypeRegistry& registry) {
    // Being a std::string, it lets each + below build a new string and stay unchanged itself; two
    // plain literals could not be added.
    const std::string ns = "CoreFramework.CommonBehaviourModule.";
    registry.Register<Counters::Counter>(ns + "Counters.Counter");
    registry.Register<Counters::CounterDataSetter>(ns + "Counters.CounterDataSetter");
    registry.Register<Counters::Data::CounterData>(ns + "Counters.Data.CounterData");
    registry.Register<Counters::CastIntToFloat>(ns + "Counters.CastIntToFloat");
    // Shares its class name with Counters::Counter above. Only the namespace part keeps the two
    // apart, giving "...Counters.Counter" and "...FPS.Counter".
    registry.Register<FPS::Counter>(ns + "FPS.Counter");
    registry.Register<FPS::Visualizer>(ns + "FPS.Visualizer");
    registry.Register<Colliders::BoxColliderConfigurator>(ns + "Colliders.BoxColliderConfigurator");
    registry.Register<Colliders::PolygonColliderConfigurator>(ns + "Colliders.PolygonColliderConfigurator");
    registry.Register<SpriteRenderers::SpriteRendererMaterialConfigurator>(
        ns + "SpriteRenderers.SpriteRendererMaterialConfigurator");
    registry.Register<SceneObjects::DestroyObject>(ns + "SceneObjects.DestroyObject");
    registry.Register<SceneObjects::StateChanger>(ns + "SceneObjects.StateChanger");
    registry.Register<Swipe::SwipeDetector>(ns + "Swipe.SwipeDetector");
    registry.Register<Swipe::SwipeObjectDetector>(ns + "Swipe.SwipeObjectDetector");
    registry.Register<Swipe::SwipeDirectionDefiner>(ns + "Swipe.SwipeDirectionDefiner");
    registry.Register<Swipe::SwipeEventInvoker>(ns + "Swipe.SwipeEventInvoker");
    registry.Register<Swipe::Filters::SwipeFilterByDuration>(ns + "Swipe.Filters.SwipeFilterByDuration");
    // A new type needs its include above and a line here before data can name it.
    registry.Register<Swipe::Data::SwipeFilterData>(ns + "Swipe.Data.SwipeFilterData");
}

}  // namespace CoreFramework::CommonBehaviourModule
