/*
 * Tests the frame rate setter and the focus and pause dispatchers by loading them from JSON into a
 * test world and checking the effects. The fixture first registers the types that the JSON names,
 * and the dispatched values are read back from the Recorder's notes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/Recorder.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/shell/ShellTypes.h"

namespace Curova::Common {
namespace {

using Framework::Testing::Recorder;

class ApplicationComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Framework::Testing::RegisterTestingTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        Shell::RegisterShellTypes(registry);
        // The notes are reached statically, not through the world, so entries from an earlier test
        // would upset the exact comparison below.
        Recorder::Notes().clear();
    }

    Engine::Testing::TestWorld _world;
};

TEST_F(ApplicationComponentsTest, TheFrameRateSetterSetsItsRateOr60) {
    // Starting from -1 shows that the 60 comes from the loaded component and not from a value
    // already in place.
    Engine::Application::SetTargetFrameRate(-1);  // the run's rate
    _world.LoadObjects(R"({"objects": [{"components": [{"type": "Curova.Common.ApplicationFPSSetter"}]}]})");
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    // Loaded into the same world after the first setter, so this also checks that 30 replaces the
    // 60.
    _world.LoadObjects(
        R"({"objects": [{"components": [{"type": "Curova.Common.ApplicationFPSSetter", "_targetFrameRate": 30}]}]})");
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
}

TEST_F(ApplicationComponentsTest, FocusAndPauseArePassedOnEveryTime) {
    // Both dispatchers call the same recorder, so one list shows the order across the two events.
    _world.LoadObjects(R"({"objects": [
        {"id": "recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
        {"components": [
            {"type": "Curova.Common.ApplicationFocusEventDispatcher",
             "_focused": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]},
            {"type": "Curova.Common.ApplicationPauseEventDispatcher",
             "_paused": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]}]}
    ]})");
    _world.world().BroadcastApplicationFocus(false);
    _world.world().BroadcastApplicationPause(true);
    // Repeats the state just sent: a dispatcher that passed on changes alone would leave four
    // notes instead of five.
    _world.world().BroadcastApplicationPause(true);
    _world.world().BroadcastApplicationPause(false);
    _world.world().BroadcastApplicationFocus(true);
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"false", "true", "true", "false", "true"}));
}

}  // namespace
}  // namespace Curova::Common
