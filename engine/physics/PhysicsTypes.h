#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Physics2D {

// Registers the physics components and records that content names, under "Engine.Physics2D."
// (Rigidbody2D, Collider2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D,
// CapsuleCollider2D, EdgeCollider2D, the handler interfaces, Collision2D) and
// "Engine.Physics.MeshCollider", with the enums RigidbodyType2D and CapsuleDirection2D.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Engine::Physics2D
