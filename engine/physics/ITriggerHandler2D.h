#pragma once

namespace Engine::Physics2D {

class Collider2D;

// Implemented by components that want to hear about trigger overlaps of the colliders on their
// object (or of the colliders of the Rigidbody2D on their object). Called after the fixed step
// that found the change, on both objects of the pair, with the other collider: enter once, stay
// once per fixed step while the overlap lasts, exit once (also when either collider is disabled
// or destroyed; then at once). Only active and enabled behaviours are called. `other` is valid for
// the call; keep a Ref<Collider2D> to hold on to it.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace Engine::Physics2D
