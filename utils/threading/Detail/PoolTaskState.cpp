#include "utils/threading/Detail/PoolTaskState.h"

#include "engine/async/OperationCanceledException.h"

namespace Utils::Threading::Detail {

bool PoolTaskStateBase::AddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(_mutex);
    if (IsCompleted()) return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

bool PoolTaskStateBase::TrySetException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::Async::OperationCanceledException&) {
        return TryComplete(TaskStatus::Canceled, std::move(error), [] {});
    } catch (...) {
    }
    return TryComplete(TaskStatus::Faulted, std::move(error), [] {});
}

bool PoolTaskStateBase::TrySetCanceled() {
    return TryComplete(TaskStatus::Canceled, std::make_exception_ptr(Engine::Async::OperationCanceledException()),
                       [] {});
}

}  // namespace Utils::Threading::Detail
