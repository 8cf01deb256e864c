#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <type_traits>

#include "engine/async/Detail/CancelState.h"
#include "engine/async/Detail/IntrusiveList.h"

namespace Engine {
class Component;
class Object;
}  // namespace Engine

namespace Engine::Async {
class Scheduler;
}

namespace Engine::Async::Detail {

struct Waiter;
class PromiseBase;

struct OwnerLink : CancelNode {
    PromiseBase* promise = nullptr;
};

struct FrameNode : ListNode {
    PromiseBase* promise = nullptr;
};

// What every coroutine of the library (tasks and routines) shares: it is listed with the current
// world's scheduler while its frame lives (so shutdown can discard frames that still wait), and it
// may be tied to an owning component.
//
// A coroutine whose first parameter is a component (a member coroutine of a component, or a
// function taking one by reference) is tied to it: the component is pinned while the frame lives,
// and when it is destroyed the pending wait ends with OperationCanceledException, so no code of
// the coroutine runs on a destroyed owner except its unwinding.
class PromiseBase {
public:
    PromiseBase();
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // Ties the coroutine to the first component among its parameters, if any.
    template <class... Args>
    void TieToFirstComponent(Args&... args) {
        (void)((TieIfComponent(args)) || ...);
    }

    Object* owner() const { return _owner; }
    // True once the owner's destroy has been carried out, also while its destroy token is still
    // telling the owner's other coroutines (one of them may complete what this one awaits).
    bool IsOwnerDestroyed() const;
    // The owner's instance handle, or none.
    std::uint64_t ownerHandle() const { return _ownerHandle; }

    std::coroutine_handle<> frame;
    Waiter* currentWaiter = nullptr;  // the wait the coroutine is suspended on, if one of ours
    bool stopRequested = false;       // a routine stopped while it runs: discard at its next wait
    bool ownerDestroyed = false;
    FrameNode frameNode;  // in the scheduler's list of live frames

private:
    template <class A>
    bool TieIfComponent(A& arg) {
        if constexpr (std::derived_from<std::remove_cv_t<A>, Component>) {
            TieTo(const_cast<Component&>(static_cast<const Component&>(arg)));
            return true;
        } else {
            return false;
        }
    }
    void TieTo(Component& owner);

    Scheduler* _scheduler = nullptr;
    Object* _owner = nullptr;
    std::uint64_t _ownerHandle = 0;
    CancelStateRef _ownerToken;
    OwnerLink _ownerLink;
};

}  // namespace Engine::Async::Detail
