/*
 * Moves tagged bodies through a trigger zone and checks the order in which gates raise their
 * events and ask their filters. The fixture builds the whole scene as JSON in its constructor and
 * keeps pointers to the two bodies and the two exit filters. Listeners write into one shared list
 * of notes, so a single comparison covers both which events were raised and in what order. Tests
 * clear that list between passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/physics/PhysicsModuleTypes.h"
#include "gameplay/testing/CountingFilter.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::PhysicsModule::Triggers {
namespace {

using Gameplay::Testing::CountingFilter;
using Strings = std::vector<std::string>;

// A trigger zone at the origin whose enter proxy feeds two enter gates ("tool": filtered by the
// tag "Tool", the tag filter taking its condition from the gate's condition event; "any": no
// filters) and whose exit proxy feeds an exit gate with the filters [refuser, second]. Kinematic
// bodies are moved through it along x by their transforms.
class TriggerGatesTest : public Gameplay::Testing::SceneFixture {
protected:
    // Registration comes first because the text loaded below names the module's types.
    TriggerGatesTest() {
        RegisterPhysicsModuleTypes(Engine::TypeRegistry::Instance());
        const std::string ns = "CoreFramework.PhysicsModule.Triggers.";
        // Writes one kinematic body with a 0.5 box at x = -3, left of the zone. The tag is what
        // the tool gate's filter compares.
        const auto body = [](const char* name, const char* tag, float y) {
            return std::string(R"({"name": ")") + name + R"(", "tag": ")" + tag +
                   R"(", "transform": {"position": [-3, )" + std::to_string(y) + R"(]}, "components": [
                {"type": "Engine.Physics2D.Rigidbody2D", "_bodyType": "Kinematic"},
                {"type": "Engine.Physics2D.BoxCollider2D", "_size": [0.5, 0.5]}]})";
        };
        // The order of listeners in the text matters. The enter proxy calls the tool gate before
        // the "any" gate, and the tool gate's condition event sets the tag filter before it notes
        // "condition". The filter "#toolGate" is the tag comparer on the gate's own object. The
        // recorder "condition" is shared by the tool gate and the exit gate, so its note appears
        // once for an enter and once for an exit.
        const auto roots = Load(R"({"objects": [)" + RecorderObject("condition") + "," +
                                RecorderObject("tool") + "," + RecorderObject("any") + "," +
                                RecorderObject("exited") + "," + RecorderObject("transform") + R"(,
            {"id": "zone", "name": "Zone", "components": [
              {"type": "Engine.Physics2D.BoxCollider2D", "_isTrigger": true, "_size": [1, 1]},
              {"type": ")" + ns +
                                R"(TriggerEnterProxy", "_entered": [
                {"target": "#toolGate/)" +
                                ns + R"(TriggerEnter", "method": "Enter", "dynamic": true},
                {"target": "#anyGate/)" +
                                ns + R"(TriggerEnter", "method": "Enter", "dynamic": true}]},
              {"type": ")" + ns +
                                R"(TriggerExitProxy", "_exited": [
                {"target": "#exitGate/)" +
                                ns + R"(TriggerExit", "method": "Exit", "dynamic": true}]}]},
            {"id": "toolGate", "name": "ToolGate", "components": [
              {"type": "CoreFramework.FiltersModule.ColliderTagComparer", "_targetTag": "Tool"},
              {"type": "CoreFramework.PhysicsModule.Triggers.TriggerTransformTransmitter",
               "_transmittedTransform": )" +
                                NoteCall("transform") + R"(},
              {"type": ")" + ns +
                                R"(TriggerEnter", "_filters": ["#toolGate"],
               "_conditionSettingEvent": [
                 {"target": "#toolGate/CoreFramework.FiltersModule.ColliderTagComparer", "method": "SetCondition",
                  "dynamic": true},
                 {"target": "#condition/Tests.Framework.Recorder", "method": "Note", "dynamic": true}],
               "_entered": [
                 {"target": "#tool/Tests.Framework.Recorder", "method": "Note", "dynamic": true},
                 {"target": "#toolGate/)" +
                                ns + R"(TriggerTransformTransmitter", "method": "Transmit",
                  "dynamic": true}]}]},
            {"id": "anyGate", "name": "AnyGate", "components": [
              {"type": ")" + ns +
                                R"(TriggerEnter", "_entered": )" + NoteCall("any") + R"(}]},
            {"id": "refuser", "name": "Refuser", "components": [{"type": "Tests.Gameplay.CountingFilter", "_permits": false}]},
            {"id": "second", "name": "Second", "components": [{"type": "Tests.Gameplay.CountingFilter"}]},
            {"id": "exitGate", "name": "ExitGate", "components": [
              {"type": ")" + ns +
                                R"(TriggerExit", "_filters": ["#refuser", "#second"],
               "_conditionSettingEvent": )" +
                                NoteCall("condition") + R"(, "_exited": )" + NoteCall("exited") + R"(}]},
            )" + body("Tool", "Tool", 0) +
                                "," + body("Ball", "Untagged", 2) + "]}");
        // Counted from the end of the object list: ball 1, tool 2, exit gate 3, second 4, refuser
        // 5. An object added after the refuser shifts these.
        _tool = &roots[roots.size() - 2]->transform();
        _ball = &roots.back()->transform();
        _refuser = roots[roots.size() - 5]->GetComponent<CountingFilter>();
        _second = roots[roots.size() - 4]->GetComponent<CountingFilter>();
    }

    // Moves the body from x = -3 to x = 3 in steps of 0.5, one fixed step per frame.
    void MoveThroughTheZone(Engine::Transform& body, float y) {
        // The zone reaches 0.5 from the origin and the body 0.25 from its centre, so they overlap
        // while |x| < 0.75. Of the 13 positions that holds for -0.5, 0 and 0.5: the body enters at
        // -0.5 and has left at 1, one enter and one exit a pass. Steps of 0.5 are exact in binary,
        // so the loop does reach x = 3.
        for (float x = -3; x <= 3; x += 0.5f) {
            body.SetPosition({x, y, 0});
            _world.Step(0.02f);
        }
    }

    // These point into the objects loaded by the constructor and are valid as long as that scene
    // lives.
    Engine::Transform* _tool = nullptr;
    Engine::Transform* _ball = nullptr;
    CountingFilter* _refuser = nullptr;
    CountingFilter* _second = nullptr;
};

TEST_F(TriggerGatesTest, TheConditionIsSetBeforeTheFiltersAreAsked) {
    MoveThroughTheZone(*_tool, 0);
    // The first four notes come from the enter, the last from the exit gate, whose condition event
    // is raised although the refuser then stops "exited".
    EXPECT_EQ(Notes(),
              (Strings{"condition Tool", "tool Tool", "transform Tool", "any Tool", "condition Tool"}));
    EXPECT_EQ(_refuser->questions, 1);
    EXPECT_EQ(_second->questions, 0) << "the filters after a refusing one are not asked";

    Notes().clear();
    // The ball starts at y = 2, out of the tool's way; passing 0 brings it down to the zone's
    // height.
    MoveThroughTheZone(*_ball, 0);
    EXPECT_EQ(Notes(), (Strings{"condition Ball", "any Ball", "condition Ball"}))
        << "the tag filter refuses the ball; the gate without filters lets every contact through";
}

TEST_F(TriggerGatesTest, AnExitPassesWhenEveryFilterPermits) {
    // With the refuser turned round, the question reaches the second filter, and "exited Tool"
    // joins the notes of the first test.
    _refuser->permits = true;
    MoveThroughTheZone(*_tool, 0);
    EXPECT_EQ(Notes(), (Strings{"condition Tool", "tool Tool", "transform Tool", "any Tool", "condition Tool",
                                "exited Tool"}));
    EXPECT_EQ(_second->questions, 1);

    Notes().clear();
    // At y = 5 the body stays far above the zone's top edge at 0.5, so no contact arises and no
    // gate is reached.
    MoveThroughTheZone(*_tool, 5);  // beside the zone
    EXPECT_TRUE(Notes().empty());
}

}  // namespace
}  // namespace CoreFramework::PhysicsModule::Triggers
