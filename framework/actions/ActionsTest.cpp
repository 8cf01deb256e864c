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
#include "framework/actions/PermittedAction.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/filters/FiltersTypes.h"
#include "framework/testing/Recorder.h"

namespace CoreFramework::ActionModule {
namespace {

using Framework::Testing::Recorder;

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterActionsTypes(registry);
        FiltersModule::RegisterFiltersTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        Recorder::Notes().clear();
    }
    Engine::Testing::TestWorld _world;
};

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
    other->SubscribeToAction(roots[0]);
    other->SubscribeToAction(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ActionsListener] No collectable action"), 2);
}

}  // namespace
}  // namespace CoreFramework::ActionModule
