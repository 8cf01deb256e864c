/*
 * Fills a type registry with the names through which content and lookups reach the 2D physics
 * types and the mesh collider. Enums are given as name and value pairs, components and records
 * under a full dotted name. These strings are what content files contain, so renaming one breaks
 * the content that uses it.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine::Physics2D {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                            {"Kinematic", RigidbodyType2D::Kinematic},
                                            {"Static", RigidbodyType2D::Static}});
    registry.RegisterEnum<CapsuleDirection2D>(
        {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
    registry.Register<Rigidbody2D>("Engine.Physics2D.Rigidbody2D");
    registry.Register<Collider2D>("Engine.Physics2D.Collider2D");
    registry.Register<BoxCollider2D>("Engine.Physics2D.BoxCollider2D");
    registry.Register<CircleCollider2D>("Engine.Physics2D.CircleCollider2D");
    registry.Register<PolygonCollider2D>("Engine.Physics2D.PolygonCollider2D");
    registry.Register<CapsuleCollider2D>("Engine.Physics2D.CapsuleCollider2D");
    registry.Register<EdgeCollider2D>("Engine.Physics2D.EdgeCollider2D");
    // The handler interfaces are registered as well, so that Find can turn their names into a
    // type.
    registry.Register<ITriggerHandler2D>("Engine.Physics2D.ITriggerHandler2D");
    registry.Register<ICollisionHandler2D>("Engine.Physics2D.ICollisionHandler2D");
    registry.Register<Collision2D>("Engine.Physics2D.Collision2D");
    // Lives in the sibling namespace Engine::Physics, so both the qualifier and the registered
    // name lack the 2D.
    registry.Register<Physics::MeshCollider>("Engine.Physics.MeshCollider");
}

}  // namespace Engine::Physics2D
