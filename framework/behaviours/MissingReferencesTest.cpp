// Components whose references content left empty: one error line each, nothing raised, no crash.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/behaviours/BehavioursTypes.h"
#include "framework/behaviours/Counter.h"
#include "framework/behaviours/CounterDataSetter.h"
#include "framework/behaviours/SwipeDetector.h"
#include "framework/behaviours/SwipeFilterByDuration.h"
#include "framework/behaviours/SwipeObjectDetector.h"
#include "framework/behaviours/Visualizer.h"
#include "framework/engine_events/BehaviourEvents.h"
#include "framework/testing/Recorder.h"

namespace CoreFramework::CommonBehaviourModule {
namespace {

// Finds the object by name on each call, so it reaches the world the running case has loaded. Both
// pointers are dereferenced unchecked: the case's record must contain a T.
template <class T>
T& Get() {
    return *Engine::GameObject::Find("Unwired")->GetComponent<T>();
}

TEST(MissingReferences, AreReportedAndChangeNothing) {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterBehavioursTypes(registry);
    EngineExtensionsModule::RegisterEngineEventsTypes(registry);
    Framework::Testing::RegisterTestingTypes(registry);
    // A listener list that calls Note on the recorder object, so an event raised by mistake leaves
    // a trace the last check can see.
    const std::string noted = R"([{"target": "#rec/Tests.Framework.Recorder", "method": "Note"}])";
    const std::string ns = "CoreFramework.CommonBehaviourModule.";
    struct Case {
        std::string component;  // its record, events wired to the recorder
        // Runs after the load, because Get needs the object to exist.
        std::function<void()> use;
        const char* line;
    } cases[] = {
        {R"({"type": ")" + ns + R"(Counters.Counter", "_maxValue": 2, "_valueChanged": )" + noted +
             R"(, "_counted": )" + noted + "}",
         [] { Get<Counters::Counter>().AddValue(5); }, "[Counter] No filter to ask"},
        {R"({"type": ")" + ns + R"(Counters.CounterDataSetter"})", [] { Get<Counters::CounterDataSetter>().SetValue(); },
         "[CounterDataSetter] The counter or its data is missing"},
        {R"({"type": ")" + ns + R"(FPS.Visualizer", "_currentUpdated": )" + noted + R"(, "_minUpdated": )" + noted +
             "}",
         [] { Get<FPS::Visualizer>().UpdateValues(); }, "[Visualizer] No counter to show"},
        {R"({"type": ")" + ns + R"(Swipe.SwipeDetector", "_swiped": )" + noted + "}",
         [] {
             // The press passes over a missing filter without logging and the release reports it,
             // so the pair still gives one line.
             Get<Swipe::SwipeDetector>().BeginSwipe({0, 0});
             Get<Swipe::SwipeDetector>().EndSwipe({5, 0});
         },
         "[SwipeDetector] No filter to ask"},
        {R"({"type": ")" + ns + R"(Swipe.SwipeObjectDetector", "_swiped": )" + noted + "}",
         [] {
             // The reverse of the case above: the press logs, and the release returns quietly
             // because no object was taken.
             Get<Swipe::SwipeObjectDetector>().BeginSwipe({0, 0});
             Get<Swipe::SwipeObjectDetector>().EndSwipe({5, 0});
         },
         "[SwipeObjectDetector] The filter or the screen-to-world transferer is missing"},
        {R"({"type": ")" + ns + R"(Swipe.Filters.SwipeFilterByDuration"})",
         [] {
             auto& filter = Get<Swipe::Filters::SwipeFilterByDuration>();
             // Noting the start time needs no data, so the one error comes from IsPermitted, which
             // also refuses.
             filter.SetCondition({0, 0});
             EXPECT_FALSE(filter.IsPermitted());
         },
         "[SwipeFilterByDuration] No swipe data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh world per case lets each reuse the names "Unwired" and "Recorder".
        Engine::Testing::TestWorld world;
        // Capturing starts before the load, so an error logged while loading would break the
        // counts below too.
        Engine::Testing::LogCapture log;
        // The notes are static and outlive the world, so they are emptied for each case.
        Framework::Testing::Recorder::Notes().clear();
        world.LoadObjects(R"({"objects": [{"id": "rec", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
            {"name": "Unwired", "components": [)" + c.component + "]}]}");
        c.use();
        // One frame more, so that anything logged or raised in an update is counted as well.
        world.Step();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.line), 1) << log.Dump();
        // With the check above, this means the expected line is the only failure logged.
        EXPECT_EQ(log.failureCount(), 1) << log.Dump();
        EXPECT_TRUE(Framework::Testing::Recorder::Notes().empty()) << "nothing raised";
    }
}

}  // namespace
}  // namespace CoreFramework::CommonBehaviourModule
