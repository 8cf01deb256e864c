/*
 * Lists the states of a task; every state except Pending means completed.
 */
#pragma once

namespace Engine::Async {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

}  // namespace Engine::Async
