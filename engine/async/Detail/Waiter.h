#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>

#include "engine/async/CancellationToken.h"
#include "engine/async/Detail/Promise.h"
#include "engine/async/Detail/TaskState.h"

namespace Engine::Async::Detail {

struct Waiter;

struct TokenLink : CancelNode {
    Waiter* waiter = nullptr;
};

// A coroutine suspended on one of the library's waits. It lives in the awaiting frame (it is the
// awaiter object), so waiting never allocates. While `waiting`, it is linked into the list of
// what it waits for (a task's continuations, a scheduler queue or heap) and, when it has a token,
// into the token's registrations.
struct Waiter : Continuation {
    Waiter() = default;
    explicit Waiter(CancellationToken waitToken) : token(std::move(waitToken)) {}
    ~Waiter();
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    // Resumes the coroutine after what it waited for has let it go (already unlinked from there).
    void Resume();
    // Unlinks it from what it waits for and resumes it with an OperationCanceledException.
    void Cancel();
    // Resumes it with `failure` (already unlinked from what it waits for).
    void Fail(std::exception_ptr failure);

    // For await_ready: true (with the cancellation stored) when the token is already cancelled.
    bool IsCanceledAlready();
    void ThrowIfFailed() const {
        if (error) std::rethrow_exception(error);
    }

    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;  // the awaiting coroutine's promise, when it is one of ours
    CancellationToken token;
    TokenLink tokenLink;
    std::exception_ptr error;
    void (*detach)(Waiter& self) = nullptr;  // unlinks it from what it waits for
    bool waiting = false;

protected:
    // The common part of await_suspend; false when the coroutine must not suspend after all.
    // Returns `kDestroyed` when the frame was a stopped routine and is gone now.
    enum class Begin { Suspend, DontSuspend, Destroyed };
    Begin BeginSuspend(std::coroutine_handle<> awaiting, PromiseBase* ours);
    void FinishSuspend();
};

// Gives an awaiter its await_suspend: `Derived::Link()` links it into what it waits for.
template <class Derived, class Base = Waiter>
struct WaiterBase : Base {
    using Base::Base;

    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        PromiseBase* ours = nullptr;
        if constexpr (std::is_base_of_v<PromiseBase, P>) ours = &awaiting.promise();
        switch (this->BeginSuspend(awaiting, ours)) {
            case Waiter::Begin::Destroyed:
                return true;  // `this` is gone with the frame
            case Waiter::Begin::DontSuspend:
                return false;
            case Waiter::Begin::Suspend:
                break;
        }
        static_cast<Derived*>(this)->Link();
        this->FinishSuspend();
        return true;
    }
};

}  // namespace Engine::Async::Detail
