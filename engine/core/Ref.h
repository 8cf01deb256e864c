#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

namespace Detail {
template <class T>
const Object* AsObject(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Ref<T> of an interface needs a virtual destructor in T");
        return dynamic_cast<const Object*>(target);
    }
}
template <class T>
Object* AsObjectMutable(T* target) {
    return const_cast<Object*>(AsObject<T>(target));
}
}  // namespace Detail

// A weak handle to an object or to an interface implemented by one. Reads empty once the target is
// destroyed ("a destroyed object counts as none"). Copy it freely; never keep the raw pointer that
// Get() returns beyond the current call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target == nullptr) return;
        const Object* object = Detail::AsObject(target);
        assert(object != nullptr && "Ref<T>: the target's dynamic type must derive from Engine::Object");
        _handle = object != nullptr ? object->handle() : kNoHandle;
        if (_handle == kNoHandle) _target = nullptr;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(std::convertible_to<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or null when there is none or it has been destroyed.
    T* Get() const { return ObjectRegistry::IsAlive(_handle) ? _target : nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target != nullptr && "dereferencing an empty Ref: test it first");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same target seen as U (dynamic check), or an empty Ref.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    InstanceHandle handle() const { return _handle; }
    void Reset() { *this = Ref(); }

    // Two Refs are equal when they reach the same live target; empty and destroyed ones equal null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    InstanceHandle _handle = kNoHandle;
    T* _target = nullptr;
};

}  // namespace Engine
