/*
 * Checks that the names content uses and the names the framework registers agree. One object
 * carrying every listed component is built as JSON text, loaded into a test world and stepped, and
 * the log is compared with the few errors expected of components left without any settings. A name
 * missing from the registry or a component that complains when unconfigured shows up as a wrong
 * component count or an extra failure.
 */
#include "framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Framework {
namespace {

// Every component class of the framework, by the name content uses.
const char* const kComponents[] = {
    "SimpleIoC.Modules.Signals.SignalToInspectorEvent",
    "SimpleIoC.Modules.Signals.InspectorEventToSignal",
    "CoreFramework.EngineExtensionsModule.BehaviourEvents.AwakeEventDispatcher",
    "CoreFramework.EngineExtensionsModule.BehaviourEvents.StartEventDispatcher",
    "CoreFramework.EngineExtensionsModule.BehaviourEvents.EnableEventDispatcher",
    "CoreFramework.EngineExtensionsModule.BehaviourEvents.DisableEventDispatcher",
    "Quen.CoreFramework.UtilsModule.Transferers.DefaultVector2Transferer",
    "Quen.CoreFramework.UtilsModule.Transferers.ScreenToWorldPointTransferer",
    "Quen.CoreFramework.UtilsModule.Randomized.MinMaxValueRandomizer",
    "Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer",
    "Quen.CoreFramework.UtilsModule.Randomized.SequencedValueWithShuffleRandomizer",
    "Quen.CoreFramework.UtilsModule.Randomized.UniqueValueRandomizer",
    "CoreFramework.FiltersModule.ByTimeRestriction",
    "CoreFramework.FiltersModule.ColliderTagComparer",
    "CoreFramework.FiltersModule.DefaultFilter",
    "CoreFramework.FiltersModule.MultitouchCheker",
    "CoreFramework.FiltersModule.OutOfCameraBoundsFilter",
    "CoreFramework.FiltersModule.RandomFilter",
    "CoreFramework.FiltersModule.ToggledFilter",
    "CoreFramework.ActionModule.SimpleAction",
    "CoreFramework.ActionModule.CollectableAction",
    "CoreFramework.ActionModule.PermittedAction",
    "CoreFramework.ActionModule.ActionsListener",
    "CoreFramework.ActionModule.DelayedAction",
    "CoreFramework.ActionModule.LoopedAction",
    "CoreFramework.CommonBehaviourModule.Counters.Counter",
    "CoreFramework.CommonBehaviourModule.Counters.CounterDataSetter",
    "CoreFramework.CommonBehaviourModule.Counters.CastIntToFloat",
    "CoreFramework.CommonBehaviourModule.FPS.Counter",
    "CoreFramework.CommonBehaviourModule.FPS.Visualizer",
    "CoreFramework.CommonBehaviourModule.Colliders.BoxColliderConfigurator",
    "CoreFramework.CommonBehaviourModule.Colliders.PolygonColliderConfigurator",
    "CoreFramework.CommonBehaviourModule.SpriteRenderers.SpriteRendererMaterialConfigurator",
    "CoreFramework.CommonBehaviourModule.SceneObjects.DestroyObject",
    "CoreFramework.CommonBehaviourModule.SceneObjects.StateChanger",
    "CoreFramework.CommonBehaviourModule.Swipe.SwipeDetector",
    "CoreFramework.CommonBehaviourModule.Swipe.SwipeObjectDetector",
    "CoreFramework.CommonBehaviourModule.Swipe.SwipeDirectionDefiner",
    "CoreFramework.CommonBehaviourModule.Swipe.SwipeEventInvoker",
    "CoreFramework.CommonBehaviourModule.Swipe.Filters.SwipeFilterByDuration",
    "Quen.SimpleIoC.DependencesBuilderProxy",
    "Quen.SimpleIoC.AutoPrefs.AutoPrefsProxy",
};

TEST(FrameworkTypes, EveryComponentLoadsFromContentByItsName) {
    Engine::Testing::TempFolder data;
    // The data folders are static state of the application, so they point into the temporary
    // folder before the world exists and are emptied again at the end for the tests that follow.
    Engine::Application::SetDataFolders(data.path(), {});
    Engine::Testing::TestWorld world;
    RegisterFrameworkTypes(Engine::TypeRegistry::Instance());
    RegisterFrameworkTypes(Engine::TypeRegistry::Instance());  // again: harmless
    std::string components;
    // The comma goes before each entry except the first, because JSON allows none after the last.
    for (const char* name : kComponents)
        components += std::string(components.empty() ? "" : ",") + R"({"type": ")" + name + "\"}";
    // Capturing starts before the load, so messages logged while the components are created count
    // too.
    Engine::Testing::LogCapture log;
    const auto roots =
        world.LoadObjects(R"({"objects": [{"name": "Everything", "components": [)" + components + "]}]}");
    // Frames are run so that errors logged after loading, on a component's first updates, are also
    // caught.
    world.StepFrames(2);
    EXPECT_EQ(roots.size(), 1u);
    // With the 42 names above this expects 43 components.
    EXPECT_EQ(roots[0]->components().size(), std::size(kComponents) + 1);  // and the transform
    // Only the bridges complain, having no channel named.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "\"\" is not a registered channel class"), 2) << log.Dump();
    // The total has to equal the two errors just counted, so a failure logged by any other
    // component breaks the test even though its text is not known here.
    EXPECT_EQ(log.failureCount(), 2) << log.Dump();
    Engine::Application::SetDataFolders({}, {});
}

}  // namespace
}  // namespace Framework
