/*
 * Drops a ball under simulated physics and follows its contact from the collision proxies through
 * the enter and exit gates to two recorders. The scene is JSON text, so the wiring by type name,
 * object id and method name is exercised along with the gates. The fixture registers the module's
 * types, then the test loads the scene, steps the world and compares the notes taken.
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

namespace CoreFramework::PhysicsModule::Collisions {
namespace {

using Gameplay::Testing::CountingFilter;
using Strings = std::vector<std::string>;

class CollisionGatesTest : public Gameplay::Testing::SceneFixture {
protected:
    // The scene text names its components by registered type name, so registration has to come
    // before Load.
    CollisionGatesTest() { RegisterPhysicsModuleTypes(Engine::TypeRegistry::Instance()); }
};

// A ball falls on the ground; its collision proxies feed an enter gate filtered by "permit" and an
// exit gate filtered by "permit" and "refuse".
TEST_F(CollisionGatesTest, CollisionsPassWhenEveryFilterPermits) {
    const std::string ns = "CoreFramework.PhysicsModule.Collisions.";
    // The roots follow the order of the objects in the text, and the indexes below depend on it:
    // two recorders (0, 1), permit (2), refuse (3), ground (4), ball (5).
    const auto roots =
        Load(R"({"objects": [)" + RecorderObject("entered") + "," + RecorderObject("exited") + R"(,
        {"id": "permit", "name": "Permit", "components": [{"type": "Tests.Gameplay.CountingFilter"}]},
        {"id": "refuse", "name": "Refuse", "components": [{"type": "Tests.Gameplay.CountingFilter", "_permits": false}]},
        {"name": "Ground", "components": [
          {"type": "Engine.Physics2D.BoxCollider2D", "_size": [4, 1]}]},
        {"id": "ball", "name": "Ball", "transform": {"position": [0, 1.5]}, "components": [
          {"type": "Engine.Physics2D.Rigidbody2D"},
          {"type": "Engine.Physics2D.CircleCollider2D", "_radius": 0.25},
          {"type": ")" +
             ns + R"(CollisionEnterProxy",
           "_entered": [{"target": "#ball/)" +
             ns + R"(CollisionEnter", "method": "Enter", "dynamic": true}]},
          {"type": ")" +
             ns + R"(CollisionExitProxy",
           "_exited": [{"target": "#ball/)" +
             ns + R"(CollisionExit", "method": "Exit", "dynamic": true}]},
          {"type": ")" +
             ns + R"(CollisionEnter", "_filters": ["#permit"], "_entered": )" + NoteCall("entered") + R"(},
          {"type": ")" +
             ns + R"(CollisionExit", "_filters": ["#permit", "#refuse"], "_exited": )" + NoteCall("exited") +
             "}]}]}");
    // The ball's underside starts at 1.5 - 0.25 = 1.25 and the ground's top is at 0.5, so it drops
    // 0.75 units and lands within this second.
    _world.StepSeconds(1.f, 0.02f);
    EXPECT_EQ(Notes(), Strings{"entered collision with Ground"});

    roots.back()->transform().SetPosition({0, 5, 0});  // lifted off the ground
    // Five steps let the engine report the lost contact and are too few for the ball to fall back.
    _world.StepSeconds(0.1f, 0.02f);
    EXPECT_EQ(Notes(), Strings{"entered collision with Ground"});
    // The unchanged notes alone could not tell a refused exit from one that was never raised; the
    // count of 1 on the refusing filter does.
    EXPECT_EQ(roots[3]->GetComponent<CountingFilter>()->questions, 1) << "the exit was asked and refused";
}

}  // namespace
}  // namespace CoreFramework::PhysicsModule::Collisions
