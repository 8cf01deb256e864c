#include "engine/ui/Button.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::_interactable).Field("onClick", &Button::_onClick).Method("Press", &Button::Press);
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::CombinedFor(transform()).interactable;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    std::vector<ClickWaiter> waiters;
    waiters.swap(_clickWaiters);  // a waiter resumed below may wait for the next click
    _onClick.Invoke();
    for (ClickWaiter& waiter : waiters) {
        waiter.registration.Dispose();
        waiter.completion.TrySetResult();
    }
    return true;
}

Async::Task<> Button::OnClickAsync(Async::CancellationToken token) {
    Async::TaskCompletionSource<> completion;
    if (token.IsCancellationRequested() || IsDestroyRequested()) {
        completion.TrySetCanceled();
        return completion.task();
    }
    std::erase_if(_clickWaiters, [](const ClickWaiter& w) { return w.completion.IsCompleted(); });
    Async::CancellationTokenRegistration registration = token.Register([completion]() mutable { completion.TrySetCanceled(); });
    _clickWaiters.push_back({completion, std::move(registration)});
    return completion.task();
}

void Button::OnDestroy() {
    std::vector<ClickWaiter> waiters;
    waiters.swap(_clickWaiters);
    for (ClickWaiter& waiter : waiters) {
        waiter.registration.Dispose();
        waiter.completion.TrySetCanceled();
    }
}

void Button::OnPointerClick(EventSystems::PointerEventData&) { Press(); }

}  // namespace Engine::UI
