/*
 * Keeps a body's settings in the component and passes velocities straight through to the
 * simulation's body. The setters store a value and call Changed, which raises the revision and
 * marks the scene. Velocities are not stored here, so they read zero and writes have no effect
 * while there is no body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/PhysicsScene.h"

namespace Engine::Physics2D {
namespace {

constexpr float kDegreesPerRadian = 180.f / b2_pi;

// Null while the component is inactive or disabled, so callers test the result before using it.
b2Body* BodyOf(const Rigidbody2D& rigidbody) {
    return rigidbody.isActiveAndEnabled() ? Detail::PhysicsScene::Current().BodyOf(rigidbody) : nullptr;
}

}  // namespace

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("_bodyType", &Rigidbody2D::_bodyType)
        .Field("_gravityScale", &Rigidbody2D::_gravityScale)
        .Field("_mass", &Rigidbody2D::_mass)
        .Field("_freezeRotation", &Rigidbody2D::_freezeRotation)
        .Method("SetBodyType", &Rigidbody2D::SetBodyType);
}

// The revision rises even while inactive, so an edit made then still shows as a difference later;
// the scene is marked only when active.
void Rigidbody2D::Changed() {
    ++_revision;
    if (isActiveAndEnabled()) Detail::PhysicsScene::Current().MarkChanged();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    Changed();
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Changed();
}

Vector2 Rigidbody2D::velocity() const {
    const b2Body* body = BodyOf(*this);
    if (body == nullptr) return Vector2::zero;
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (b2Body* body = BodyOf(*this)) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* body = BodyOf(*this);
    return body != nullptr ? body->GetAngularVelocity() * kDegreesPerRadian : 0.f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // The simulation works in radians: 180 degrees per second becomes about 3.14.
    if (b2Body* body = BodyOf(*this)) body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Rigidbody2D::OnEnable() {
    Detail::PhysicsScene::Current().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    Detail::PhysicsScene::Current().RemoveBody(*this);
}

}  // namespace Engine::Physics2D
