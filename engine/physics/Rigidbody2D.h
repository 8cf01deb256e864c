#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Physics2D {

// Numbered as content and RigidbodyTypeSetter-style code use them.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Puts the colliders of its object and of its descendants (down to the next Rigidbody2D) on one
// body. Dynamic bodies are moved by the simulation, which writes their pose back to the transform
// after each fixed step; kinematic and static bodies follow their transform. Moving any body by
// its transform teleports it at the next fixed step (or query) and wakes it. While the component is
// not active and enabled its colliders count as static.
class Rigidbody2D : public Behaviour {
public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    // Multiplies the world's gravity for this body (dynamic bodies only).
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Kilograms; the colliders' areas only spread it (rotational inertia).
    float mass() const { return _mass; }
    void SetMass(float mass);
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    // World units per second; zero for static bodies and before the body first exists.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void OnEnable() override;
    void OnDisable() override;

    // Bumped by every setter of a body property; the physics world re-reads them when it changes.
    std::uint32_t revision() const { return _revision; }

private:
    void Changed();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _gravityScale = 1;
    float _mass = 1;
    bool _freezeRotation = false;
    std::uint32_t _revision = 0;
};

}  // namespace Engine::Physics2D
