#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace Engine::Async {

// A task that completes with the index of the first task to complete. When that task failed or
// was cancelled, this one ends the same way. The others keep running; their outcomes count as
// observed. Fails with std::invalid_argument when `tasks` is empty.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <class T>
requires(!std::is_void_v<T>) Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    return WhenAny(std::vector<Task<>>(tasks.begin(), tasks.end()));
}

// WhenAny over tasks, or waits convertible to Task<> (Delay(...), NextFrame()...).
template <class... Tasks>
requires(sizeof...(Tasks) > 1 &&
         (std::convertible_to<Tasks, Task<>> && ...)) Task<std::size_t> WhenAny(Tasks&&... tasks) {
    return WhenAny(std::vector<Task<>>{Task<>(std::forward<Tasks>(tasks))...});
}

}  // namespace Engine::Async
