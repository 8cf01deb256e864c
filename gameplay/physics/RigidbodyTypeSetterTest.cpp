/*
 * Checks that the setter changes a real body by name and by number, and that a bad number or a
 * missing body ends in one logged error. The first test wires the body through scene text, the
 * second adds the component in code and leaves its reference unset.
 */
#include "gameplay/physics/RigidbodyTypeSetter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/physics/PhysicsModuleTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::PhysicsModule::Rigidbodies {
namespace {

using Engine::Physics2D::RigidbodyType2D;

class RigidbodyTypeSetterTest : public Gameplay::Testing::SceneFixture {
protected:
    // Makes the setter's type name known before a test loads a scene that uses it.
    RigidbodyTypeSetterTest() { RegisterPhysicsModuleTypes(Engine::TypeRegistry::Instance()); }
};

TEST_F(RigidbodyTypeSetterTest, SwitchesTheBodyByNameAndByNumber) {
    // Both components sit on one object, so "#box" names the object and the field's type picks the
    // body from it.
    const auto roots = Load(R"({"objects": [{"id": "box", "name": "Box", "components": [
        {"type": "Engine.Physics2D.Rigidbody2D"},
        {"type": "CoreFramework.PhysicsModule.Rigidbodies.RigidbodyTypeSetter", "_rigidbody": "#box"}]}]})");
    auto* setter = roots[0]->GetComponent<RigidbodyTypeSetter>();
    auto* body = roots[0]->GetComponent<Engine::Physics2D::Rigidbody2D>();
    // Each switch asks for a type other than the one just set, so a call that did nothing would
    // fail its check.
    setter->SetBodyKinematic();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    setter->SetBodyStatic();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
    setter->SetBodyDynamic();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    setter->SetBodyType(2);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
    setter->SetBodyType(1);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);

    Engine::Testing::LogCapture log;
    // 3 is the first number above the range; the body has to keep the Kinematic set just before.
    setter->SetBodyType(3);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[RigidbodyTypeSetter] No body type 3"), 1);
}

TEST_F(RigidbodyTypeSetterTest, WithoutABodyItReportsIt) {
    // No scene text fills _rigidbody here, so the call reaches the branch for a missing body.
    auto* setter = Engine::GameObject::Create("Setter")->AddComponent<RigidbodyTypeSetter>();
    Engine::Testing::LogCapture log;
    setter->SetBodyStatic();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[RigidbodyTypeSetter] No rigidbody to switch"), 1);
}

}  // namespace
}  // namespace CoreFramework::PhysicsModule::Rigidbodies
