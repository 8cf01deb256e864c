#pragma once

#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine::Tween {

inline constexpr int kMaxValueWidth = 4;

// How a tween reads and writes the value it animates, as up to four floats. `object` is the
// pointer the tween was made with, cast back to its own class by these functions; the engine
// calls them only while the tween's target is alive. `key` names a sub-property (a material
// property id) for properties that have them. Shortcuts define one constant per property.
struct TweenProperty {
    int width;
    void (*read)(void* object, int key, float* out);
    void (*write)(void* object, int key, const float* value);
};

// Packing of the value types tweens animate into floats.
template <class V>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static constexpr int width = 1;
    static void Pack(float v, float* out) { out[0] = v; }
    static float Unpack(const float* in) { return in[0]; }
};

template <class V>
requires(std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
         std::is_same_v<V, Color>) struct ValueTraits<V> {
    static constexpr int width = sizeof(V) / sizeof(float);
    static void Pack(V v, float* out) {
        for (int i = 0; i < width; ++i) out[i] = v[i];
    }
    static V Unpack(const float* in) {
        V v;
        for (int i = 0; i < width; ++i) v[i] = in[i];
        return v;
    }
};

namespace Detail {
template <class Getter>
struct GetterTraits;
template <class T, class R>
struct GetterTraits<R (T::*)() const> {
    using Target = T;
    using Value = std::remove_cvref_t<R>;
};
}  // namespace Detail

// The property read by `Get` and written by `Set` on the getter's class:
// kMemberProperty<&Camera::orthographicSize, &Camera::SetOrthographicSize>.
template <auto Get, auto Set>
inline constexpr TweenProperty kMemberProperty{
    ValueTraits<typename Detail::GetterTraits<decltype(Get)>::Value>::width,
    [](void* object, int, float* out) {
        using G = Detail::GetterTraits<decltype(Get)>;
        ValueTraits<typename G::Value>::Pack((static_cast<typename G::Target*>(object)->*Get)(), out);
    },
    [](void* object, int, const float* value) {
        using G = Detail::GetterTraits<decltype(Get)>;
        (static_cast<typename G::Target*>(object)->*Set)(ValueTraits<typename G::Value>::Unpack(value));
    }};

// One component (0 = x or r, ... 3 = w or a) of such a property; the others keep their values.
template <auto Get, auto Set, int Component>
inline constexpr TweenProperty kComponentProperty{
    1,
    [](void* object, int, float* out) {
        using G = Detail::GetterTraits<decltype(Get)>;
        out[0] = (static_cast<typename G::Target*>(object)->*Get)()[Component];
    },
    [](void* object, int, const float* value) {
        using G = Detail::GetterTraits<decltype(Get)>;
        auto* target = static_cast<typename G::Target*>(object);
        typename G::Value whole = (target->*Get)();
        whole[Component] = value[0];
        (target->*Set)(whole);
    }};

}  // namespace Engine::Tween
