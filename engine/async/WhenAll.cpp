/*
 * Combines tasks into one that succeeds once all inputs have succeeded, or ends with the first
 * input that did not.
 */
#include "engine/async/WhenAll.h"

#include <memory>

#include "engine/async/TaskCompletionSource.h"

namespace Engine::Async {

Task<> WhenAll(std::vector<Task<>> tasks) {
    TaskCompletionSource<> result;
    std::vector<Detail::TaskStateBase*> inputs;
    for (const Task<>& task : tasks) inputs.push_back(task.state());
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    if (tasks.empty()) result.TrySetResult();
    // The callback's copy of `result` keeps the combined task completable after this function
    // returns. A null input is a default-constructed task and counts as succeeded.
    Detail::Combiner::Run(inputs, [result, remaining](std::size_t, Detail::TaskStateBase* input) mutable {
        if (result.IsCompleted()) return;
        if (input != nullptr && input->status() != TaskStatus::Succeeded) {
            result.TrySetException(input->error());
        } else if (--*remaining == 0) {
            result.TrySetResult();
        }
    });
    return result.task();
}

}  // namespace Engine::Async
