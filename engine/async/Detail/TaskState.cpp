/*
 * Settles a task's outcome and tells those waiting for it. An outcome is stored first and
 * published by Finish, which sets the status and then fires the continuations; the destructor
 * deals with whatever never completed or was never observed.
 */
#include "engine/async/Detail/TaskState.h"

#include <string>

#include "engine/async/DescribeFailure.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine::Async::Detail {

int& TearDownDepth() {
    static int depth = 0;
    return depth;
}

TaskStateBase::~TaskStateBase() {
    while (ListNode* node = _continuations.PopFront()) {
        auto* continuation = static_cast<Continuation*>(node);
        if (continuation->abandon != nullptr) continuation->abandon(*continuation);
    }
    if (_status == TaskStatus::Faulted && !_observed) {
        Log::Error("[Async] Unobserved task failure: " + DescribeFailure(_error),
                   ObjectRegistry::Find(_owner));
    }
}

void TaskStateBase::StoreError(std::exception_ptr error) {
    try {
        // Rethrowing is how the stored exception's type is found out; cancellation is kept as an
        // error too, with _canceled telling the two apart.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        _canceled = true;
    } catch (...) {
    }
    _error = std::move(error);
    _hasOutcome = true;
}

void TaskStateBase::StoreCanceled() {
    StoreError(std::make_exception_ptr(OperationCanceledException()));
}

void TaskStateBase::Finish() {
    if (IsCompleted()) return;
    // The status changes before any continuation runs, so they see a completed task and a nested
    // Finish returns at once. With no error stored the task succeeds, even if no outcome was set.
    _status = !_error ? TaskStatus::Succeeded : (_canceled ? TaskStatus::Canceled : TaskStatus::Faulted);
    AddRef();  // a continuation may drop the last outside reference
    while (ListNode* node = _continuations.PopFront()) {
        auto* continuation = static_cast<Continuation*>(node);
        continuation->fire(*continuation);
    }
    Release();
}

void TaskStateBase::ThrowIfFailed() {
    if (!_error) return;
    _observed = true;
    std::rethrow_exception(_error);
}

void TaskStateBase::ReleaseProducer() {
    if (--_producers > 0 || IsCompleted() || TearDownDepth() > 0) return;
    // An outcome already stored but not yet published is kept; only a task with none becomes
    // canceled.
    if (!_hasOutcome) StoreCanceled();
    Finish();
}

}  // namespace Engine::Async::Detail
