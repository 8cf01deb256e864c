/*
 * Drives MultiInvokeAction through scenes built as JSON text and judges it by the notes its
 * actions leave in the recorder. Scene writes the actions and the component under test, Load puts
 * them into the test world and returns that component, and the tests compare the notes in order.
 * The notes are static, so they are cleared before each test and wherever a test needs a fresh
 * start.
 */
#include "game/common/prefs/MultiInvokeAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/actions/ActionsTypes.h"
#include "framework/testing/Recorder.h"
#include "game/common/prefs/PrefsTypes.h"

namespace Curova::Prefs {
namespace {

using Framework::Testing::Recorder;
using Notes = std::vector<std::string>;

// Three simple actions noting "simple 0" to "simple 2" and two collectable actions (other actions)
// noting "other 0" and "other 1"; `lists` names which lists the multi-invoke action holds.
std::string Scene(const std::string& lists) {
    // An action carries its number both in its id, such as simple1, and in its note, simple 1, so
    // a note tells which list entry ran.
    std::string actions;
    for (int i = 0; i < 3; ++i) {
        actions += R"({"id": "simple)" + std::to_string(i) +
                   R"(", "type": "CoreFramework.ActionModule.SimpleAction",
            "_actionInvoked": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "simple )" +
                   std::to_string(i) + R"("}]},)";
    }
    for (int i = 0; i < 2; ++i) {
        actions += R"({"id": "other)" + std::to_string(i) +
                   R"(", "type": "CoreFramework.ActionModule.CollectableAction",
            "_actionInvoked": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "other )" +
                   std::to_string(i) + R"("}]},)";
    }
    // Every action text ends in a comma, which stays valid JSON because the multi-invoke component
    // always follows. With empty `lists` that component gets neither list field.
    return R"({"objects": [
        {"id": "recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
        {"name": "Actions", "components": [)" +
           actions + R"({"type": "Curova.Prefs.MultiInvokeAction")" + (lists.empty() ? "" : ", " + lists) +
           "}]}]}";
}

// The ids in both constants have to match those that Scene generates.
constexpr const char* kSimple = R"("_simpleActions": ["#simple0", "#simple1", "#simple2"])";
constexpr const char* kOthers = R"("_actions": ["#other0", "#other1"])";

class MultiInvokeActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        CoreFramework::ActionModule::RegisterActionsTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        RegisterPrefsTypes(registry);
        Recorder::Notes().clear();
    }

    MultiInvokeAction& Load(const std::string& lists) {
        // Index 1 is the "Actions" object, as Scene lists the recorder first.
        return *_world.LoadObjects(Scene(lists))[1]->GetComponent<MultiInvokeAction>();
    }

    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
};

TEST_F(MultiInvokeActionTest, RunsOneOrAllSimpleActions) {
    MultiInvokeAction& action = Load(kSimple);
    action.InvokeByIndex(1);
    action.InvokeAll();
    // The first note comes from InvokeByIndex(1), the other three from InvokeAll in list order.
    EXPECT_EQ(Recorder::Notes(), (Notes{"simple 1", "simple 0", "simple 1", "simple 2"}));
}

TEST_F(MultiInvokeActionTest, AnIndexOutsideEitherListWarnsAndRunsNothing) {
    // Past the end of three entries (5), below zero (-1), just past the end of two entries (2),
    // and 0 with no entries at all.
    struct Case {
        const char* lists;
        int index;
    } cases[] = {{kSimple, 5}, {kSimple, -1}, {kOthers, 2}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lists) + " at " + std::to_string(c.index));
        Recorder::Notes().clear();
        // The log gathers over all cases, so each one is measured against the count before it.
        const int warnings = _log.Count(Engine::LogLevel::Warning, "[MultiInvokeAction] No action at index");
        Load(c.lists).InvokeByIndex(c.index);
        EXPECT_EQ(Recorder::Notes(), Notes{});
        EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[MultiInvokeAction] No action at index"),
                  warnings + 1);
    }
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(MultiInvokeActionTest, OtherActionsServeUntilSimpleActionsAreListed) {
    MultiInvokeAction& others = Load(kOthers);
    others.InvokeByIndex(1);
    others.InvokeAll();
    EXPECT_EQ(Recorder::Notes(), (Notes{"other 1", "other 0", "other 1"}));

    Recorder::Notes().clear();
    MultiInvokeAction& both = Load(std::string(kSimple) + ", " + kOthers);
    // _actions still holds its entries here, giving other 0 and other 1; InvokeByIndex(0) then
    // drops them and notes simple 0, and the second InvokeAll notes simple 0 to simple 2.
    both.InvokeAll();
    both.InvokeByIndex(0);
    both.InvokeAll();
    EXPECT_EQ(Recorder::Notes(),
              (Notes{"other 0", "other 1", "simple 0", "simple 0", "simple 1", "simple 2"}))
        << "the first InvokeByIndex drops the other actions for good";
}

}  // namespace
}  // namespace Curova::Prefs
