#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"

namespace Engine::Async {

// Awaits `task` until it ends, or until `token` is cancelled: then this ends at once with
// OperationCanceledException and `task` runs on by itself, its outcome counted as observed. For
// operations that take no token of their own, so that a caller whose owner goes away does not
// resume into it.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (token.CanBeCanceled()) {
        TaskCompletionSource<> cancelled;
        CancellationTokenRegistration registration =
            token.Register([cancelled]() mutable { cancelled.TrySetCanceled(); });
        Task<std::size_t> first = WhenAny(Task<>(task), cancelled.task());
        try {
            co_await first;
        } catch (...) {
            registration.Dispose();
            token.ThrowIfCancellationRequested();
        }
        registration.Dispose();
    }
    if constexpr (std::is_void_v<T>) {
        co_await task;
    } else {
        co_return co_await task;
    }
}

}  // namespace Engine::Async
