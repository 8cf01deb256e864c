#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"

namespace Engine {

struct MethodInfo;

// One call wired in content: a method of a target object, with no argument, the event's own
// argument ("dynamic") or a constant.
struct PersistentCall {
    enum class Mode { Void, Dynamic, Constant };

    Ref<Object> target;
    const MethodInfo* method = nullptr;
    Mode mode = Mode::Void;
    std::shared_ptr<const void> constant;  // see MethodInfo::readConstant

    // Calls the method unless the target is gone. `dynamicArg` points at the event's argument in
    // the method's form (a value of argType, or an Object*), or is null for events without one.
    void Invoke(const void* dynamicArg) const;
};

namespace Detail {
// The argument of an event in the form a dynamic call passes it, and its type for matching.
template <class A>
struct DynamicArgument {
    using Decayed = std::remove_cvref_t<A>;
    static constexpr bool kIsObject = std::is_pointer_v<Decayed>;
    static std::type_index Type() { return kIsObject ? std::type_index(typeid(Object*)) : std::type_index(typeid(Decayed)); }
};
}  // namespace Detail

// An event wired in content (persistent calls) and in code (listeners). Invoke runs the
// persistent calls, then the listeners, in order, over the lists as they were when it began.
// Up to two arguments; dynamic calls from content take the first.
template <class... Args>
class Event {
    static_assert(sizeof...(Args) <= 2, "editor events take at most two arguments");

public:
    using ListenerType = Listener<Args...>;

    void AddListener(ListenerType listener) { _listeners.Add(std::move(listener)); }
    template <class C, class M>
    void AddListener(C* receiver, M method) {
        _listeners.Add(receiver, method);
    }
    void RemoveListener(const ListenerType& listener) { _listeners.Remove(listener); }
    template <class C, class M>
    void RemoveListener(C* receiver, M method) {
        _listeners.Remove(receiver, method);
    }
    // Removes the listeners added in code; the persistent calls stay.
    void RemoveAllListeners() { _listeners.Clear(); }

    int GetPersistentEventCount() const { return _calls ? static_cast<int>(_calls->size()) : 0; }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) const {
        // Both lists are taken before any call runs: a call may change the listeners, or free
        // this event with its owner.
        const std::shared_ptr<const std::vector<PersistentCall>> calls = _calls;
        const Delegate<Args...> listeners = _listeners;
        if (calls) {
            for (const PersistentCall& call : *calls) InvokeCall(call, args...);
        }
        listeners.Invoke(args...);
    }

    // Used by content loading.
    void SetPersistentCalls(std::vector<PersistentCall> calls) {
        _calls = calls.empty() ? nullptr : std::make_shared<const std::vector<PersistentCall>>(std::move(calls));
    }
    const std::vector<PersistentCall>& persistentCalls() const {
        static const std::vector<PersistentCall> none;
        return _calls ? *_calls : none;
    }

private:
    static void InvokeCall(const PersistentCall& call) { call.Invoke(nullptr); }
    template <class First, class... Rest>
    static void InvokeCall(const PersistentCall& call, const First& first, const Rest&...) {
        using Argument = Detail::DynamicArgument<First>;
        if constexpr (Argument::kIsObject) {
            Object* object = Detail::AsObjectMutable(first);
            call.Invoke(&object);
        } else {
            call.Invoke(&first);
        }
    }

    std::shared_ptr<const std::vector<PersistentCall>> _calls;
    Delegate<Args...> _listeners;
};

}  // namespace Engine
