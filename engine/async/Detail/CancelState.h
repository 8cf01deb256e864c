#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Detail/IntrusiveList.h"
#include "engine/async/Detail/IntrusiveRef.h"

namespace Engine::Async::Detail {

// A callback registered on a cancellation state. Internal users (awaiters, linked sources) embed
// the node; public registrations are CallbackNodes (non-zero `id`) owned by the state.
struct CancelNode : ListNode {
    void (*fire)(CancelNode& node) = nullptr;
    std::uint64_t id = 0;
};

// A public registration: allocated by Register, owned by the state until it runs or is removed.
struct CallbackNode : CancelNode {
    std::function<void()> callback;
};

// The shared state of a cancellation source and its tokens. Reference counts are atomic and
// `IsCanceled` may be read from any thread (worker jobs poll it); cancelling and registering
// happen on the main thread.
class CancelState {
public:
    CancelState() = default;
    ~CancelState();
    CancelState(const CancelState&) = delete;
    CancelState& operator=(const CancelState&) = delete;

    void AddRef() { _refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

    bool IsCanceled() const { return _canceled.load(std::memory_order_acquire); }
    bool IsDisposed() const { return _disposed; }

    // Marks the state cancelled and runs every registration once, in registration order. A
    // registration that throws is logged; the others still run.
    void Cancel();
    // Links `node`; false (nothing linked) when the state is already cancelled.
    bool Register(CancelNode& node);
    // Adds a public registration and returns its id; runs `callback` at once (and returns 0) when
    // the state is already cancelled. A callback that throws is logged, as in Cancel.
    std::uint64_t RegisterCallback(std::function<void()> callback);
    // Removes the public registration `id`, when it has not run yet.
    void Unregister(std::uint64_t id);

    // Cancels this state when any of `parents` is cancelled (at once when one already is).
    void LinkTo(const std::vector<CancelState*>& parents);
    // Forgets the parents; the state can no longer be cancelled through them.
    void Dispose();

private:
    struct ParentLink : CancelNode {
        CancelState* child = nullptr;
        CancelState* parent = nullptr;  // referenced while linked
    };

    void DropParents();

    std::atomic<int> _refs{1};
    std::atomic<bool> _canceled{false};
    bool _disposed = false;
    std::uint64_t _lastRegistrationId = 0;
    IntrusiveList _nodes;
    std::vector<std::unique_ptr<ParentLink>> _parents;
};

using CancelStateRef = IntrusiveRef<CancelState>;

}  // namespace Engine::Async::Detail
