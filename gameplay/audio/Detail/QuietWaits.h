#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace CoreFramework::AudioModule::Detail {

// Waits `seconds` of scaled game time at the update step; a cancellation of `token` ends the wait
// early and quietly. Await it from a component's coroutine: the component's own destroy still
// ends that await as cancelled.
Engine::Async::Task<> QuietDelay(float seconds, Engine::Async::CancellationToken token);

// Ends when `token` is cancelled; never for a token that cannot be.
Engine::Async::Task<> WaitForCancellation(Engine::Async::CancellationToken token);

}  // namespace CoreFramework::AudioModule::Detail
