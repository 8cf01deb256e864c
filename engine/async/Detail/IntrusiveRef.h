#pragma once

#include <utility>

namespace Engine::Async::Detail {

// An owning pointer to a reference-counted state (AddRef / Release on the state).
template <class S>
class IntrusiveRef {
public:
    IntrusiveRef() = default;
    // Takes over a fresh state whose count is already 1.
    static IntrusiveRef Adopt(S* state) {
        IntrusiveRef ref;
        ref._state = state;
        return ref;
    }
    explicit IntrusiveRef(S* state) : _state(state) {
        if (_state != nullptr) _state->AddRef();
    }
    IntrusiveRef(const IntrusiveRef& other) : IntrusiveRef(other._state) {}
    IntrusiveRef(IntrusiveRef&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    IntrusiveRef& operator=(IntrusiveRef other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~IntrusiveRef() {
        if (_state != nullptr) _state->Release();
    }

    S* get() const { return _state; }
    S* operator->() const { return _state; }
    explicit operator bool() const { return _state != nullptr; }

private:
    S* _state = nullptr;
};

}  // namespace Engine::Async::Detail
