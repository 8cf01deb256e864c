#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {

class GameObject;

namespace Detail {
// What a message may carry: the kinds editor events carry (bool, int, float, string, an object or
// interface pointer), registered enums, and Color.
template <class A>
concept MessageArgument =
    std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> || std::is_same_v<A, std::string> ||
    std::is_enum_v<A> || std::is_same_v<A, Color> ||
    (std::is_pointer_v<A> && std::is_polymorphic_v<std::remove_pointer_t<A>>);

// `argument` points at a value of `type`, or at an Object* when `type` is Object*; null without one.
void BroadcastMessage(GameObject& gameObject, std::string_view method, std::type_index type, const void* argument);
}  // namespace Detail

// Calls the registered method named `method` (see TypeBuilder::Method) on every component of
// `gameObject` and of its descendants that are active, in hierarchy order (the object first, then
// each child's subtree in sibling order; an inactive object hides its subtree). Each component
// gets at most one call: the first of its methods of that name, most derived first, that takes
// no argument (the first form) or exactly the argument's type (the second form; an object goes to
// a parameter of a class or interface it is). Components without such a method, and components of
// unregistered classes, are skipped silently. The components are gathered before any call, so a
// method may change the hierarchy: components added meanwhile get no call, destroyed ones none.
void BroadcastMessage(GameObject& gameObject, std::string_view method);

template <class A>
    requires Detail::MessageArgument<A>
void BroadcastMessage(GameObject& gameObject, std::string_view method, const A& argument) {
    if constexpr (std::is_pointer_v<A>) {
        Object* object = argument != nullptr ? Detail::AsObjectMutable(argument) : nullptr;
        Detail::BroadcastMessage(gameObject, method, typeid(Object*), &object);
    } else {
        Detail::BroadcastMessage(gameObject, method, typeid(A), &argument);
    }
}

}  // namespace Engine
