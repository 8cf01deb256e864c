#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Detail/CancelState.h"

namespace Engine::Async {

// The handle a Register call returns. Dispose removes the callback if it has not run yet;
// dropping the handle without Dispose leaves the callback registered.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(Detail::CancelStateRef state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    Detail::CancelStateRef _state;
    std::uint64_t _id = 0;
};

// A registration shared by the callbacks that outlive the call that made it: disposed by
// Dispose or when the last copy goes.
class SharedCancellationRegistration {
public:
    SharedCancellationRegistration() : _holder(std::make_shared<Holder>()) {}
    void Set(CancellationTokenRegistration registration) { _holder->registration = std::move(registration); }
    void Dispose() { _holder->registration.Dispose(); }

private:
    struct Holder {
        CancellationTokenRegistration registration;
        ~Holder() { registration.Dispose(); }
    };
    std::shared_ptr<Holder> _holder;
};

// Tells an operation that it should stop. Copy it freely; None() never cancels. Reading
// IsCancellationRequested is safe from any thread; Register belongs to the main thread.
class CancellationToken {
public:
    // The same as None().
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->IsCanceled(); }
    // False for None(): such a token can be ignored.
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException when cancellation has been requested.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` once when the token is cancelled, in registration order with the others;
    // at once, inside this call, when it already is. A callback that throws is logged.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a._state.get() == b._state.get();
    }

    // For the library's awaiters.
    Detail::CancelState* state() const { return _state.get(); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(Detail::CancelStateRef state) : _state(std::move(state)) {}

    Detail::CancelStateRef _state;
};

}  // namespace Engine::Async
