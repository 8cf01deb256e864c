#pragma once

namespace Engine::Physics2D {

struct Collision2D;

// Implemented by components that want to hear about collisions of the non-trigger colliders on
// their object (or of the Rigidbody2D on their object). Same timing and receivers as
// ITriggerHandler2D; collisions need a dynamic body on one side.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Engine::Physics2D
