/*
 * Tests the counters, the statistics display, the integer-to-float cast and the state changer.
 * Most cases load a small scene from JSON in which recorders a to d listen to the events of one
 * subject object. Raised events then appear as notes such as "a 1" in a list shared by the
 * recorders, so one comparison checks the values, the receivers and the order. The fixture
 * registers the types first, since loading finds them by name.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "framework/behaviours/BehavioursTypes.h"
#include "framework/behaviours/CastIntToFloat.h"
#include "framework/behaviours/Counter.h"
#include "framework/behaviours/ICounterBehaviour.h"
#include "framework/behaviours/StateChanger.h"
#include "framework/behaviours/Visualizer.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/filters/FiltersTypes.h"
#include "framework/testing/Recorder.h"

namespace CoreFramework::CommonBehaviourModule {
namespace {

using Framework::Testing::Recorder;

// A frame-rate counter with fixed statistics.
class FixedCounter : public Engine::Behaviour, public FPS::ICounterBehaviour {
public:
    // Nothing is measured here; a test writes the fields below and the visualizer reads them
    // through the getters.
    void Begin() override {}
    void End() override {}
    int GetCurrent() override { return current; }
    int GetMin() override { return min; }
    int GetMax() override { return max; }
    float GetAverage() override { return average; }

    // The same starting values as the real frame-rate counter has before its first sample.
    int current = 0, min = INT_MAX, max = INT_MIN;
    float average = 0;
};

class CountersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names used in the JSON must be registered before Load runs.
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterBehavioursTypes(registry);
        FiltersModule::RegisterFiltersTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        registry.Register<FixedCounter>("Tests.Behaviours.FixedCounter");
        // The notes are reached through a static call and outlive a single test, so leftovers
        // would spoil the next comparison.
        Recorder::Notes().clear();
    }

    // Objects labelled a, b, c and d note what the loaded component's events send them.
    std::vector<Engine::GameObject*> Load(const std::string& component) {
        // The subject is the fifth object, hence roots[4] in the tests. `component` is pasted into
        // its component array and may hold several entries separated by commas.
        return _world.LoadObjects(R"({"objects": [
            {"id": "a", "name": "A", "components": [{"type": "Tests.Framework.Recorder", "_label": "a"}]},
            {"id": "b", "name": "B", "components": [{"type": "Tests.Framework.Recorder", "_label": "b"}]},
            {"id": "c", "name": "C", "components": [{"type": "Tests.Framework.Recorder", "_label": "c"}]},
            {"id": "d", "name": "D", "components": [{"type": "Tests.Framework.Recorder", "_label": "d"}]},
            {"id": "subject", "name": "Subject", "components": [)" +
                                  component + "]}]}");
    }
    // Builds the listener list for one event field: a call to Note on the recorder of the object
    // with id `display`. With "dynamic" set, Note receives the value the event carries, so To("a")
    // turns an event with 1 into the note "a 1".
    static std::string To(const char* display) {
        return std::string(R"([{"target": "#)") + display +
               R"(/Tests.Framework.Recorder", "method": "Note", "dynamic": true}])";
    }

    Engine::Testing::TestWorld _world;
};

TEST_F(CountersTest, CounterRaisesChangesBelowTheTargetAndCountedFromItOn) {
    // The filter sits on the subject itself, so "#subject" leads the counter to its neighbour. A
    // counter without a filter would only log errors.
    const auto roots = Load(R"({"type": "CoreFramework.FiltersModule.DefaultFilter"},
        {"type": "CoreFramework.CommonBehaviourModule.Counters.Counter", "_changerFilter": "#subject", "_maxValue": 3,
         "_valueChanged": )" +
                            To("a") + R"(, "_counted": )" + To("b") + "}");
    auto* counter = roots[4]->GetComponent<Counters::Counter>();
    // With a target of 3 the totals 1 and 2 go to a, then 3 and 4 go to b; the total runs past the
    // target.
    for (int i = 0; i < 4; ++i) counter->AddValue(1);
    // Raises nothing, so no "a 0" is expected. The next addition starts from 0 and gives "a 2".
    counter->ResetToDefault();
    counter->AddValue(2);
    // A negative amount takes the same path: 2 - 1 = 1 is below 3 and is noted as "a 1".
    counter->AddValue(-1);
    // From here the filter refuses, so adding 5 leaves no note.
    roots[4]->GetComponent<FiltersModule::DefaultFilter>()->SetState(false);
    counter->AddValue(5);
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"a 1", "a 2", "b 3", "b 4", "a 2", "a 1"}));
}

TEST_F(CountersTest, VisualizerShowsTheStatisticsAsTexts) {
    // The texts are expected in the order current, average, minimum, maximum, which differs from
    // the order of the number fields.
    struct Case {
        const char* name;
        int current, min, max;
        float average;
        std::vector<std::string> expected;
    } cases[] = {
        {"before the first sample", 0, INT_MAX, INT_MIN, 0, {"a 0", "b 0", "c 2147483647", "d -2147483648"}},
        {"a half", 60, 59, 61, 59.5f, {"a 60", "b 59.5", "c 59", "d 61"}},
        {"seven digits", 1, 0, 1, 1.f / 3.f, {"a 1", "b 0.3333333", "c 0", "d 1"}},
    };
    const auto roots = Load(R"({"type": "Tests.Behaviours.FixedCounter"},
        {"type": "CoreFramework.CommonBehaviourModule.FPS.Visualizer", "_counter": "#subject",
         "_currentUpdated": )" +
                            To("a") + R"(, "_averageUpdated": )" + To("b") + R"(, "_minUpdated": )" +
                            To("c") + R"(, "_maxUpdated": )" + To("d") + "}");
    // The visualizer reads this same component through its "#subject" reference, so writing the
    // fields changes what it shows next.
    auto* counter = roots[4]->GetComponent<FixedCounter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case compares the whole list, so the notes of the case before have to go.
        Recorder::Notes().clear();
        counter->current = c.current;
        counter->min = c.min;
        counter->max = c.max;
        counter->average = c.average;
        roots[4]->GetComponent<FPS::Visualizer>()->UpdateValues();
        EXPECT_EQ(Recorder::Notes(), c.expected);
    }
}

TEST_F(CountersTest, CounterDataSetsTheTargetAndIntegersPassOnAsFloats) {
    const auto roots = Load(R"({"type": "CoreFramework.FiltersModule.DefaultFilter"},
        {"type": "CoreFramework.CommonBehaviourModule.Counters.Counter", "_changerFilter": "#subject",
         "_valueChanged": )" +
                            To("a") + R"(, "_counted": )" + To("b") + R"(},
        {"type": "CoreFramework.CommonBehaviourModule.Counters.CastIntToFloat", "_floatValueDispatch": )" +
                            To("c") + "}");
    // The float 3 is noted without decimals, as "c 3".
    roots[4]->GetComponent<Counters::CastIntToFloat>()->SetValue(3);
    auto* counter = roots[4]->GetComponent<Counters::Counter>();
    // _maxValue is left out of the JSON and stays 0, so a total of 1 is already past the target
    // and goes to b.
    counter->AddValue(1);
    counter->SetMaxValue(2);
    // Adding 0 keeps the total at 1 but compares it again; with the target now 2 it goes to a.
    counter->AddValue(0);
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"c 3", "b 1", "a 1"}));
}

TEST_F(CountersTest, StateChangerSetsTheGivenObjectsState) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    auto* changer = Engine::GameObject::Create("Changer")->AddComponent<SceneObjects::StateChanger>();
    // The changer was given no state, and the target is expected to end up inactive.
    changer->SetState(target);
    EXPECT_FALSE(target->activeSelf());
    // Passes if the call returns; a null target has nothing to check.
    changer->SetState(nullptr);
}

}  // namespace
}  // namespace CoreFramework::CommonBehaviourModule
