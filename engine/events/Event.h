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
// arguments ("dynamic") or a constant.
struct PersistentCall {
    enum class Mode { Void, Dynamic, Constant };

    Ref<Object> target;
    const MethodInfo* method = nullptr;
    Mode mode = Mode::Void;
    std::shared_ptr<const void> constant;  // see MethodInfo::readConstant

    // Calls the method unless the target is gone. `first` and `second` point at the event's
    // arguments in the method's form (values of their types, an Object* for object pointers), or
    // are null where the event has none.
    void Invoke(const void* first, const void* second) const;
};

namespace Detail {
// An argument of an event as a dynamic call passes it: its type for matching a method's
// (typeid(Object*) for object pointers), and the class an object pointer points to.
struct DynamicArgumentType {
    std::type_index type;
    std::type_index objectType;
};

template <class A>
struct DynamicArgument {
    using Decayed = std::remove_cvref_t<A>;
    static constexpr bool kIsObject = std::is_pointer_v<Decayed>;
    static DynamicArgumentType Type() {
        if constexpr (kIsObject) {
            return {typeid(Object*), typeid(std::remove_const_t<std::remove_pointer_t<Decayed>>)};
        } else {
            return {typeid(Decayed), typeid(void)};
        }
    }
};

// An argument of an event as a call receives it: the value's address, or for an object pointer
// the address of the Object* it converts to. Lives while the call runs.
template <class A>
class CallArgument {
public:
    explicit CallArgument(const A& value) : _value(value) {}
    const void* address() const { return &_value; }

private:
    const A& _value;
};

template <class A>
    requires std::is_pointer_v<std::remove_cvref_t<A>>
class CallArgument<A> {
public:
    explicit CallArgument(const A& value) : _object(AsObjectMutable(value)) {}
    const void* address() const { return &_object; }

private:
    Object* _object;
};
}  // namespace Detail

// An event wired in content (persistent calls) and in code (listeners). Invoke runs the
// persistent calls, then the listeners, in order, over the lists as they were when it began.
// Up to two arguments; dynamic calls from content take them all.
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
    static void InvokeCall(const PersistentCall& call) { call.Invoke(nullptr, nullptr); }
    template <class First>
    static void InvokeCall(const PersistentCall& call, const First& first) {
        call.Invoke(Detail::CallArgument<First>(first).address(), nullptr);
    }
    template <class First, class Second>
    static void InvokeCall(const PersistentCall& call, const First& first, const Second& second) {
        call.Invoke(Detail::CallArgument<First>(first).address(), Detail::CallArgument<Second>(second).address());
    }

    std::shared_ptr<const std::vector<PersistentCall>> _calls;
    Delegate<Args...> _listeners;
};

}  // namespace Engine
