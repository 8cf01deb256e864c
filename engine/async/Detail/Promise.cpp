/*
 * Registers a coroutine frame with its scheduler and ties it to an owning component for as long as
 * the frame lives. The owner stays pinned from TieTo to the destructor, and its destroy token
 * interrupts the wait the coroutine is suspended on.
 */
#include "engine/async/Detail/Promise.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Detail/Waiter.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"

namespace Engine::Async::Detail {

PromiseBase::PromiseBase() : _scheduler(Scheduler::Find()) {
    frameNode.promise = this;
    if (_scheduler != nullptr) _scheduler->AddFrame(*this);
}

PromiseBase::~PromiseBase() {
    frameNode.Unlink();
    if (_scheduler != nullptr) _scheduler->RemoveFrame();
    _ownerLink.Unlink();
    if (_owner != nullptr) _owner->Unpin();
}

bool PromiseBase::IsOwnerDestroyed() const {
    return ownerDestroyed || (_owner != nullptr && _owner->IsDestroyed());
}

void PromiseBase::TieTo(Component& owner) {
    _owner = &owner;
    _ownerHandle = owner.handle();
    owner.Pin();
    CancellationToken token = GetDestroyCancellationToken(owner);
    // A cancelled token would refuse the link, so only the flag is set; the next wait sees it in
    // BeginSuspend and fails at once.
    if (token.IsCancellationRequested()) {
        ownerDestroyed = true;
        return;
    }
    _ownerToken = CancelStateRef(token.state());
    _ownerLink.promise = this;
    _ownerLink.fire = [](CancelNode& node) {
        PromiseBase& promise = *static_cast<OwnerLink&>(node).promise;
        // The flag is set before the wait is cancelled, since Cancel resumes the coroutine, which
        // may await again or destroy this promise.
        promise.ownerDestroyed = true;
        if (promise.currentWaiter != nullptr) promise.currentWaiter->Cancel();
    };
    _ownerToken->Register(_ownerLink);
}

}  // namespace Engine::Async::Detail
