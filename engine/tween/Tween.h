#pragma once

#include <type_traits>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class Object;
}

namespace Engine::Tween {

namespace Detail {
Tweener CreateAccessorTween(int width, std::function<void(float*)> get, std::function<void(const float*)> set,
                            const float* end, float duration);
}  // namespace Detail

// A tween of any value reached through functions: `getter()` gives the start value when the
// tween starts, `setter(value)` receives every new value. V is float, Vector2, Vector3, Vector4
// or Color. The functions run only while the tween lives; give it a target (SetTarget) when they
// reach an object, so the tween dies with that object instead of calling into it.
template <class Getter, class Setter, class V>
requires(std::is_invocable_v<Getter&>&& std::is_invocable_v<Setter&, V>) Tweener
    To(Getter getter, Setter setter, V end, float duration) {
    using Traits = ValueTraits<V>;
    float packed[kMaxValueWidth] = {};
    Traits::Pack(end, packed);
    return Detail::CreateAccessorTween(
        Traits::width, [get = std::move(getter)](float* out) { Traits::Pack(static_cast<V>(get()), out); },
        [set = std::move(setter)](const float* in) { set(Traits::Unpack(in)); }, packed, duration);
}

// An empty sequence; it starts in the next tween pass, like a tween.
Sequence NewSequence();

// Kills every live tween whose target is `target` (see TweenEngine::Kill). Returns how many.
int Kill(const Object& target, bool complete = false);
// Kills every live tween of the current world. Returns how many.
int KillAll(bool complete = false);

}  // namespace Engine::Tween
