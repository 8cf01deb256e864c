#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// A callable with an identity: two listeners are equal when they name the same receiver and the
// same operation, so code can remove what it added by naming the operation again:
//     signal.Add(Listener<int>::Of(this, &Door::Open));  ...  signal.Remove(Listener<int>::Of(this, &Door::Open));
// A listener made from a lambda is equal only to copies of itself: keep it to remove it.
template <class... Args>
class Listener {
public:
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    static Listener Of(C* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(Operation), "member function pointer larger than expected");
        Listener listener;
        listener._receiver = receiver;
        std::memcpy(listener._operation.data(), &method, sizeof(M));
        listener._call = [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); };
        return listener;
    }

    static Listener Of(void (*function)(Args...)) {
        Listener listener;
        std::memcpy(listener._operation.data(), &function, sizeof(function));
        listener._call = function;
        return listener;
    }

    // A listener with an identity of its own.
    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>>)
    static Listener Of(F callable) {
        static std::atomic<std::uint64_t> lastId{0};
        const std::uint64_t id = ++lastId;
        Listener listener;
        listener._receiver = &lastId;
        std::memcpy(listener._operation.data(), &id, sizeof(id));
        listener._call = std::move(callable);
        return listener;
    }

    void operator()(Args... args) const { _call(std::forward<Args>(args)...); }

    friend bool operator==(const Listener& a, const Listener& b) {
        return a._receiver == b._receiver && a._operation == b._operation;
    }

private:
    using Operation = std::array<unsigned char, 16>;

    Listener() { _operation.fill(0); }

    const void* _receiver = nullptr;
    Operation _operation;
    std::function<void(Args...)> _call;
};

}  // namespace Engine
