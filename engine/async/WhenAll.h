#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Detail/Combiner.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
namespace Engine::Async {

// A task that completes when every task has completed successfully, or ends at once with the
// first failure or cancellation (the other tasks keep running; their later failures count as
// observed). Completes at once when `tasks` is empty.
Task<> WhenAll(std::vector<Task<>> tasks);

// The same, with the results in the order of `tasks`.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

// WhenAll over tasks, or waits convertible to Task<> (Delay(...), NextFrame()...).
template <class... Tasks>
requires(sizeof...(Tasks) > 1 &&
         (std::convertible_to<Tasks, Task<>> && ...)) Task<> WhenAll(Tasks&&... tasks) {
    return WhenAll(std::vector<Task<>>{Task<>(std::forward<Tasks>(tasks))...});
}

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    TaskCompletionSource<std::vector<T>> result;
    std::vector<Detail::TaskStateBase*> inputs;
    for (const Task<T>& task : tasks) inputs.push_back(task.state());
    struct Collect {
        TaskCompletionSource<std::vector<T>> result;
        std::vector<std::optional<T>> values;
        std::size_t remaining;
    };
    auto collect =
        std::make_shared<Collect>(Collect{result, std::vector<std::optional<T>>(tasks.size()), tasks.size()});
    auto arrive = [collect](std::size_t index, Detail::TaskStateBase* input) {
        if (collect->result.IsCompleted()) return;
        if (input != nullptr && input->status() != TaskStatus::Succeeded) {
            collect->result.TrySetException(input->error());
            return;
        }
        collect->values[index] = input != nullptr ? static_cast<Detail::TaskState<T>*>(input)->value() : T{};
        if (--collect->remaining > 0) return;
        std::vector<T> values;
        values.reserve(collect->values.size());
        for (auto& value : collect->values) values.push_back(std::move(*value));
        collect->result.TrySetResult(std::move(values));
    };
    if (tasks.empty()) result.TrySetResult({});
    Detail::Combiner::Run(inputs, std::move(arrive));
    return result.task();
}

}  // namespace Engine::Async
