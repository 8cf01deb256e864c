/*
 * Exercises the action components as content would wire them: objects are loaded from JSON, driven
 * through their public methods, and observed from outside. Untimed components are observed through
 * the notes their events leave in a recorder, timed ones through the game times at which a
 * collectable action was performed. The timed tests advance the clock by hand in quarter-second
 * frames, so the expected times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/actions/ActionsListener.h"
#include "framework/actions/ActionsTypes.h"
#include "framework/actions/CollectableAction.h"
#include "framework/actions/DelayedAction.h"
#include "framework/actions/LoopedAction.h"
#include "framework/actions/PermittedAction.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/filters/FiltersTypes.h"
#include "framework/testing/Recorder.h"
#include "framework/testing/TemporaryContent.h"

namespace CoreFramework::ActionModule {
namespace {

using Framework::Testing::Recorder;

class ActionsTest : public ::testing::Test {
protected:
    // The registry and the recorder's notes are shared by the whole process, so registration
    // simply repeats for each test, while notes left by an earlier test must be cleared.
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterActionsTypes(registry);
        FiltersModule::RegisterFiltersTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        Recorder::Notes().clear();
    }
    Engine::Testing::TestWorld _world;
};

// The filter sits on the same object as the action, and "#gate" refers to that object. It permits
// until its state is set to false, so the two calls take one branch each.
TEST_F(ActionsTest, PermittedActionRaisesTheSideTheFilterAnswers) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "rec", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
        {"id": "gate", "name": "Gate", "components": [
            {"type": "CoreFramework.FiltersModule.DefaultFilter"},
            {"type": "CoreFramework.ActionModule.PermittedAction", "_filter": "#gate",
             "_permittedEvent": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "arg": "permitted"}],
             "_notPermittedEvent": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "arg": "refused"}]}]}
    ]})");
    auto* action = roots[1]->GetComponent<PermittedAction>();
    action->DoAction();
    roots[1]->GetComponent<FiltersModule::DefaultFilter>()->SetState(false);
    action->DoAction();
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"permitted", "refused"}));

    Engine::Testing::LogCapture log;
    // A component added by code has no filter wired, so it must log the error and raise neither
    // event.
    Engine::GameObject::Create("Unwired")->AddComponent<PermittedAction>()->DoAction();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[PermittedAction] No filter"), 1);
}

TEST_F(ActionsTest, ActionsListenerRaisesOncePerPerformanceHoweverOftenItSubscribes) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "rec", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
        {"id": "actor", "name": "Actor", "components": [{"type": "CoreFramework.ActionModule.CollectableAction"}]},
        {"id": "listener", "name": "Listener", "components": [{"type": "CoreFramework.ActionModule.ActionsListener",
             "_actionInvoke": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "arg": "heard"}]}]}
    ]})");
    auto* action = roots[1]->GetComponent<CollectableAction>();
    auto* listener = roots[2]->GetComponent<ActionsListener>();
    // Three subscriptions followed by two performances must give two notes; without the removal
    // before each subscription there would be six.
    for (int i = 0; i < 3; ++i) listener->SubscribeToAction(roots[1]);
    action->DoAction();
    action->DoAction();
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"heard", "heard"}));

    Engine::World::Current().Destroy(roots[2]);
    _world.Step();
    action->DoAction();  // the listener is gone: nothing is raised, nothing breaks
    EXPECT_EQ(Recorder::Notes().size(), 2u);

    Engine::Testing::LogCapture log;
    auto* other = Engine::GameObject::Create("Other")->AddComponent<ActionsListener>();
    // The recorder's object has no collectable action and the second call passes null; both take
    // the same error path, hence the count of two.
    other->SubscribeToAction(roots[0]);
    other->SubscribeToAction(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ActionsListener] No collectable action"), 2);
}

// An action object "Actor" (a collectable action noting the game time of each performance) with
// the timed component `type` driving it through data of `duration` seconds.
class TimedActionTest : public ActionsTest {
protected:
    // `type` must be the registered name of `Timed`, since the component is looked up by class and
    // dereferenced without a check.
    template <class Timed>
    Timed& Load(const char* type, float duration) {
        // The asset is written before the objects are loaded because they refer to it by its file
        // name.
        _content.Write("action.asset.json",
                       R"({"$type": "CoreFramework.ActionModule.Datas.ActionData", "_duration": )" +
                           std::to_string(duration) + "}");
        const auto roots =
            _world.LoadObjects(std::string(R"({"objects": [{"id": "actor", "name": "Actor", "components": [
            {"type": "CoreFramework.ActionModule.CollectableAction"},
            {"type": ")") + type +
                               R"(", "_action": "#actor", "_actionData": "action.asset.json"}]}]})");
        // The listener is added by code and records the clock at each performance, so tests can
        // check when an action ran as well as how often.
        roots[0]->GetComponent<CollectableAction>()->SubscribeToInvoked(
            Engine::Listener<>::Of([this] { _performedAt.push_back(Engine::Time::time()); }));
        return *roots[0]->GetComponent<Timed>();
    }
    // Steps frames of a quarter second (exact in binary) until `seconds` of game time have passed.
    void StepUntil(float seconds) {
        while (Engine::Time::time() < seconds) _world.Step(0.25f);
    }

    Framework::Testing::TemporaryContent _content;
    std::vector<float> _performedAt;
};

TEST_F(TimedActionTest, DelayedActionPerformsOnceOneDelayAfterTheLastBegin) {
    auto& delayed = Load<DelayedAction>("CoreFramework.ActionModule.DelayedAction", 1.0f);
    delayed.RestartIfIsActive();  // idle: nothing
    // Two seconds are twice the delay, so a wait started by mistake would have performed the
    // action by now.
    StepUntil(2.0f);
    EXPECT_TRUE(_performedAt.empty());
    delayed.BeginAction();
    StepUntil(2.5f);
    // The first wait, begun at 2.0, would end at 3.0; beginning again at 2.5 replaces it with one
    // that ends at 3.5.
    delayed.BeginAction();
    StepUntil(3.25f);
    delayed.RestartIfIsActive();  // postpones to 4.25
    StepUntil(6.0f);
    EXPECT_EQ(_performedAt, (std::vector<float>{4.25f}));

    delayed.BeginAction();
    StepUntil(6.5f);
    // Begun at 6.0 and due at 7.0, the wait is ended at 6.5, and running on to 8.0 shows that
    // nothing was left pending.
    delayed.EndAction();
    StepUntil(8.0f);
    delayed.BeginAction();
    StepUntil(8.5f);
    // This wait was due at 9.0. Activating the object again at once must not revive it, which
    // running to 10.0 confirms.
    delayed.gameObject().SetActive(false);  // ends the wait with the component
    delayed.gameObject().SetActive(true);
    StepUntil(10.0f);
    EXPECT_EQ(_performedAt, (std::vector<float>{4.25f}));
}

TEST_F(TimedActionTest, LoopedActionPerformsEveryIntervalUntilDisabled) {
    auto& looped = Load<LoopedAction>("CoreFramework.ActionModule.LoopedAction", 2.0f);
    looped.BeginAction();
    StepUntil(7.0f);
    // Disabled at 7.0, the loop misses the performance that was due at 8.0.
    looped.SetEnabled(false);
    StepUntil(12.0f);
    EXPECT_EQ(_performedAt, (std::vector<float>{2.0f, 4.0f, 6.0f}));
    looped.SetEnabled(true);
    // Had this started a loop at 12.0, a fourth performance would have come at 14.0, before the
    // check at 15.0.
    looped.RestartIfIsActive();  // the loop ended with the disable: nothing
    StepUntil(15.0f);
    EXPECT_EQ(_performedAt.size(), 3u);
}

TEST_F(TimedActionTest, ATimedActionWithoutItsDataStartsNothing) {
    Engine::Testing::LogCapture log;
    auto* delayed = Engine::GameObject::Create("Unwired")->AddComponent<DelayedAction>();
    delayed->BeginAction();
    // Nothing is running after the failed begin, so the restart stays silent and the error count
    // remains one.
    delayed->RestartIfIsActive();
    _world.StepFrames(3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[DelayedAction] The action or its data is missing"), 1);
}

}  // namespace
}  // namespace CoreFramework::ActionModule
