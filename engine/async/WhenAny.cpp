/*
 * Completes one shared result from whichever input reports first; later arrivals find it completed
 * and change nothing.
 */
#include "engine/async/WhenAny.h"

#include <stdexcept>

#include "engine/async/Detail/Combiner.h"
#include "engine/async/TaskCompletionSource.h"

namespace Engine::Async {

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        return Task<std::size_t>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
    }
    TaskCompletionSource<std::size_t> result;
    std::vector<Detail::TaskStateBase*> inputs;
    for (const Task<>& task : tasks) inputs.push_back(task.state());
    // The callback's copy of `result` completes the same task that is returned below. A null
    // `input` counts as a success, and a cancelled input passes on its error just as a failed one
    // does.
    Detail::Combiner::Run(inputs, [result](std::size_t index, Detail::TaskStateBase* input) mutable {
        if (result.IsCompleted()) return;
        if (input != nullptr && input->status() != TaskStatus::Succeeded) {
            result.TrySetException(input->error());
        } else {
            result.TrySetResult(index);
        }
    });
    return result.task();
}

}  // namespace Engine::Async
