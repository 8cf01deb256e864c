/*
 * Links a collider component to the current physics scene: enabling adds it, disabling removes it,
 * and changes to its description are flagged for a later rebuild. Queries synchronise the scene
 * first, so they see changes made since the last step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/PhysicsScene.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine::Physics2D {

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("_isTrigger", &Collider2D::_isTrigger).Field("_offset", &Collider2D::_offset);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

// The nearest Rigidbody2D decides, even when it is disabled: the search then ends with null and
// does not go on to a body further up.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody2D>())
            return body->isActiveAndEnabled() ? body : nullptr;
    }
    return nullptr;
}

Bounds Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return {};
    Detail::PhysicsScene& scene = Detail::PhysicsScene::Current();
    scene.Sync();
    b2AABB box;
    // An enabled collider can still have no box in the scene, and then gets the same empty result
    // as a disabled one.
    if (!scene.BoundsOf(*this, box)) return {};
    Bounds bounds;
    bounds.SetMinMax({box.lowerBound.x, box.lowerBound.y, 0}, {box.upperBound.x, box.upperBound.y, 0});
    return bounds;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!isActiveAndEnabled()) return false;
    Detail::PhysicsScene& scene = Detail::PhysicsScene::Current();
    scene.Sync();
    for (const b2Fixture* fixture : scene.FixturesOf(*this)) {
        if (fixture->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

void Collider2D::ShapeChanged() {
    // The revision also rises while the collider is disabled, so the change is recorded even
    // though the scene is not told.
    ++_shapeRevision;
    if (isActiveAndEnabled()) Detail::PhysicsScene::Current().MarkChanged();
}

void Collider2D::OnEnable() {
    Detail::PhysicsScene::Current().AddCollider(*this);
}

void Collider2D::OnDisable() {
    Detail::PhysicsScene::Current().RemoveCollider(*this);
}

}  // namespace Engine::Physics2D
