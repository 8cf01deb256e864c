/*
 * Loads two objects from JSON text after registering the physics types, then checks that the
 * fields reached the components and that point queries see the resulting shapes. Registration has
 * to come before LoadObjects, which finds component types by these names.
 */
#include "engine/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Physics2D {
namespace {

TEST(PhysicsTypes, ContentSetsBodiesAndCollidersByTheirFieldNames) {
    Testing::TestWorld world;
    RegisterPhysicsTypes(TypeRegistry::Instance());
    // Enum fields are given both ways, by name ("Kinematic") and by number (1, 2). The zone lists
    // its collider before its body, the tool the other way round.
    const auto roots = world.LoadObjects(R"({"objects": [
        {"id": "tool", "name": "Tool", "layer": 3, "transform": {"position": [1, 2]}, "components": [
            {"type": "Engine.Physics2D.Rigidbody2D", "_bodyType": "Kinematic", "_gravityScale": 0},
            {"type": "Engine.Physics2D.BoxCollider2D", "_isTrigger": true, "_offset": [0.5, 0], "_size": [2, 1]},
            {"type": "Engine.Physics2D.CapsuleCollider2D", "_direction": 1, "enabled": false}]},
        {"id": "zone", "name": "Zone", "components": [
            {"type": "Engine.Physics2D.PolygonCollider2D", "_points": [[0, 0], [1, 0], [0, 1]]},
            {"type": "Engine.Physics2D.Rigidbody2D", "_bodyType": 2}]}
    ]})");
    ASSERT_EQ(roots.size(), 2u);
    auto* body = roots[0]->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.f);
    auto* box = roots[0]->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), Vector2(2, 1));
    EXPECT_EQ(box->attachedRigidbody(), body);
    // Direction 1 in the content is Horizontal, and body type 2 below is Static.
    EXPECT_EQ(roots[0]->GetComponent<CapsuleCollider2D>()->direction(), CapsuleDirection2D::Horizontal);
    EXPECT_EQ(roots[1]->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(roots[1]->GetComponent<PolygonCollider2D>()->points().size(), 3u);

    // At (1, 2) with offset 0.5 and width 2, the box spans x 0.5 to 2.5, so 2.4 is just inside.
    EXPECT_EQ(OverlapPoint({2.4f, 2}), box);
    // The tool is on layer 3, which this mask leaves out.
    EXPECT_EQ(OverlapPoint({2.4f, 2}, ~(1 << 3)), nullptr);
    EXPECT_EQ(OverlapPoint({0.2f, 0.2f}), roots[1]->GetComponent<PolygonCollider2D>());

    const TypeInfo* handler = TypeRegistry::Instance().Find("Engine.Physics2D.ITriggerHandler2D");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->type, std::type_index(typeid(ITriggerHandler2D)));
}

}  // namespace
}  // namespace Engine::Physics2D
