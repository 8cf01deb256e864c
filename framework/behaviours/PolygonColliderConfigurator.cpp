/*
 * Passes an offset on to a polygon collider. Awake must run before the setter when content leaves
 * the reference empty, since that is where the default is taken from the component's own object.
 */
#include "framework/behaviours/PolygonColliderConfigurator.h"

#include "engine/data/TypeBuilder.h"
#include "framework/behaviours/Detail/ConfiguredComponent.h"

namespace CoreFramework::CommonBehaviourModule::Colliders {

void PolygonColliderConfigurator::Reflect(Engine::TypeBuilder<PolygonColliderConfigurator>& t) {
    t.Field("_mainCollider", &PolygonColliderConfigurator::_mainCollider)
        .Method("SetColliderOffset", &PolygonColliderConfigurator::SetColliderOffset);
}

void PolygonColliderConfigurator::Awake() {
    Detail::TakeOwnComponentIfEmpty(_mainCollider, *this);
}

void PolygonColliderConfigurator::SetColliderOffset(Engine::Vector2 offset) {
    // A null result skips the call, so a missing collider changes nothing.
    if (auto* collider = Detail::ConfiguredOrLog(_mainCollider, "PolygonColliderConfigurator", *this)) {
        collider->SetOffset(offset);
    }
}

}  // namespace CoreFramework::CommonBehaviourModule::Colliders
