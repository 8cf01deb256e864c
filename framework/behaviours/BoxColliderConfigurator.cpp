/*
 * Passes size and offset on to a box collider that is either configured or found on the same
 * object. Awake settles which collider that is, and both setters then go through the same check.
 */
#include "framework/behaviours/BoxColliderConfigurator.h"

#include "engine/data/TypeBuilder.h"
#include "framework/behaviours/Detail/ConfiguredComponent.h"

namespace CoreFramework::CommonBehaviourModule::Colliders {

void BoxColliderConfigurator::Reflect(Engine::TypeBuilder<BoxColliderConfigurator>& t) {
    t.Field("_mainCollider", &BoxColliderConfigurator::_mainCollider)
        .Method("SetColliderSize", &BoxColliderConfigurator::SetColliderSize)
        .Method("SetColliderOffset", &BoxColliderConfigurator::SetColliderOffset);
}

// Only an empty field is filled, so a collider set in the data wins over one on the object.
void BoxColliderConfigurator::Awake() {
    Detail::TakeOwnComponentIfEmpty(_mainCollider, *this);
}

void BoxColliderConfigurator::SetColliderSize(Engine::Vector2 size) {
    // Null means the error is already logged, so the call simply ends.
    if (auto* collider = Detail::ConfiguredOrLog(_mainCollider, "BoxColliderConfigurator", *this))
        collider->SetSize(size);
}

void BoxColliderConfigurator::SetColliderOffset(Engine::Vector2 offset) {
    if (auto* collider = Detail::ConfiguredOrLog(_mainCollider, "BoxColliderConfigurator", *this))
        collider->SetOffset(offset);
}

}  // namespace CoreFramework::CommonBehaviourModule::Colliders
