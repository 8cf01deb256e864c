/*
 * Settles a task's shared outcome: each way of ending it goes through TryComplete, where the first
 * caller wins and later ones get false.
 */
#include "utils/threading/Detail/PoolTaskState.h"

#include "engine/async/OperationCanceledException.h"

namespace Utils::Threading::Detail {

bool PoolTaskStateBase::AddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(_mutex);
    // Checked under the lock that TryComplete publishes under, so a continuation is either stored
    // in time to run or refused.
    if (IsCompleted()) return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void PoolTaskStateBase::ReleaseProducer() {
    if (_producers.fetch_sub(1, std::memory_order_acq_rel) == 1) TrySetCanceled();
}

bool PoolTaskStateBase::TrySetException(std::exception_ptr error) {
    try {
        // Rethrown only to learn its type, which decides between Canceled and Faulted; `error`
        // must not be null.
        std::rethrow_exception(error);
    } catch (const Engine::Async::OperationCanceledException&) {
        return TryComplete(TaskStatus::Canceled, std::move(error), [] {});
    } catch (...) {
    }
    return TryComplete(TaskStatus::Faulted, std::move(error), [] {});
}

bool PoolTaskStateBase::TrySetCanceled() {
    if (IsCompleted()) return false;  // spares making the exception
    return TryComplete(TaskStatus::Canceled,
                       std::make_exception_ptr(Engine::Async::OperationCanceledException()), [] {});
}

}  // namespace Utils::Threading::Detail
