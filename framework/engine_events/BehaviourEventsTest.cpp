/*
 * Drives one object carrying the four lifecycle dispatchers through a test world and checks the
 * exact order in which their events arrive. The fixture registers the types, then loads the
 * objects from JSON, where each event is wired to a Recorder component that notes a word. The
 * tests compare that list of notes. It is static and outlives a test, so it is cleared before each
 * one.
 */
#include "framework/engine_events/BehaviourEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/Recorder.h"

namespace CoreFramework::EngineExtensionsModule::BehaviourEvents {
namespace {

using Framework::Testing::Recorder;

class BehaviourEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineEventsTypes(Engine::TypeRegistry::Instance());
        Framework::Testing::RegisterTestingTypes(Engine::TypeRegistry::Instance());
        Recorder::Notes().clear();
    }

    // An object with all four dispatchers, each noting its moment on the recorder.
    Engine::GameObject* LoadDispatchers(bool active) {
        // Has to match the prefix under which RegisterEngineEventsTypes registers the dispatchers,
        // since the JSON finds them by name.
        const std::string ns = "CoreFramework.EngineExtensionsModule.BehaviourEvents.";
        auto call = [](const char* text) {
            return std::string(R"([{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "arg": ")") +
                   text + "\"}]";
        };
        const std::string json =
            std::string(
                R"({"objects": [{"name": "Rec", "id": "rec", "components": [{"type": "Tests.Framework.Recorder"}]},
            {"name": "Subject", "active": )") +
            (active ? "true" : "false") + R"(, "components": [
              {"type": ")" +
            ns + R"(AwakeEventDispatcher", "_awakened": )" + call("awake") + R"(},
              {"type": ")" +
            ns + R"(StartEventDispatcher", "_started": )" + call("start") + R"(},
              {"type": ")" +
            ns + R"(EnableEventDispatcher", "_enabled": )" + call("enable") + R"(},
              {"type": ")" +
            ns + R"(DisableEventDispatcher", "_disabled": )" + call("disable") + R"(}]}]})";
        // The result follows the order of the JSON: index 0 is the recorder, index 1 the subject.
        return _world.LoadObjects(json)[1];
    }

    Engine::Testing::TestWorld _world;
};

TEST_F(BehaviourEventsTest, EachDispatcherRaisesAtItsMoment) {
    Engine::GameObject* subject = LoadDispatchers(true);
    _world.Step();
    // No step runs between these four calls, yet the expected list holds a separate note for each,
    // so toggles are neither merged nor put off. Awake and start do not come again.
    subject->SetActive(false);
    subject->SetActive(true);
    subject->SetActive(false);
    subject->SetActive(true);
    _world.Step();
    // Accounts for the last "disable": the subject is still active when it is destroyed.
    Engine::World::Current().Destroy(subject);
    _world.Step();
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"awake", "enable", "start", "disable", "enable",
                                                           "disable", "enable", "disable"}));
}

TEST_F(BehaviourEventsTest, AnObjectCreatedInactiveStartsWhenFirstActivated) {
    Engine::GameObject* subject = LoadDispatchers(false);
    // Two whole frames pass without a note, not even "awake", because the object has not been
    // active yet.
    _world.StepFrames(2);
    EXPECT_TRUE(Recorder::Notes().empty());
    subject->SetActive(true);
    _world.Step();
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"awake", "enable", "start"}));
}

}  // namespace
}  // namespace CoreFramework::EngineExtensionsModule::BehaviourEvents
