/*
 * A class template turns one kind of value into an event carrying another, with the conversion
 * fixed at compile time as a function pointer. Transmit drops a null input, runs Convert and
 * raises the event unless the result is a null pointer. The Detail functions are the conversions,
 * and the aliases at the end bind each to its input and output types.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/Event.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Common {

// Transmit raises _transmitted with what `Convert` makes of its argument; nothing for none.
template <class In, class Out, Out (*Convert)(In)>
class Transmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Transmitter>& t) {
        t.Field("_transmitted", &Transmitter::_transmitted).Method("Transmit", &Transmitter::Transmit);
    }

    void Transmit(In value) {
        // The conversions below dereference their argument unchecked and rely on this test. It
        // also requires an In that compares with nullptr.
        if (value == nullptr) return;
        if (Out out = Convert(value); IsSomething(out)) _transmitted.Invoke(out);
    }

private:
    static bool IsSomething(const Out& out) {
        // The untaken branch is discarded for each Out, so a Vector2 is not compared with nullptr.
        // A value result counts as something even when it is (0, 0).
        if constexpr (std::is_pointer_v<Out>) {
            return out != nullptr;
        } else {
            return true;
        }
    }

    Engine::Event<Out> _transmitted;
};

namespace Detail {

inline Engine::Transform* TransformOf(Engine::GameObject* object) { return &object->transform(); }
inline Engine::Vector2 WorldPlaneOf(Engine::GameObject* object) { return Engine::Vector2(object->transform().position()); }
// Null for a root transform, which Transmit then turns into no event.
inline Engine::GameObject* ParentObjectOf(Engine::Transform* transform) {
    return transform->parent() != nullptr ? &transform->parent()->gameObject() : nullptr;
}
inline Engine::GameObject* ObjectOf(Engine::Physics2D::Collider2D* collider) { return &collider->gameObject(); }

}  // namespace Detail

// The object's transform.
using SceneObjectTransformTransmitter = Transmitter<Engine::GameObject*, Engine::Transform*, &Detail::TransformOf>;
// The object's world x and y.
using TransformSceneObjectTransmitter = Transmitter<Engine::GameObject*, Engine::Vector2, &Detail::WorldPlaneOf>;
// The object of the transform's parent (nothing without a parent).
using TransformParentTransmitter = Transmitter<Engine::Transform*, Engine::GameObject*, &Detail::ParentObjectOf>;
// The collider's object.
using TriggerSceneObjectTransmitter = Transmitter<Engine::Physics2D::Collider2D*, Engine::GameObject*, &Detail::ObjectOf>;

}  // namespace Curova::Common
