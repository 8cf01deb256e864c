/*
 * Samples the frame rate in a routine that waits, computes and folds the result into running
 * statistics. Begin and End control the routine through its handle, while the getters read
 * whatever the last finished window left behind.
 */
#include "framework/behaviours/FPSCounter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace CoreFramework::CommonBehaviourModule::FPS {

void Counter::Reflect(Engine::TypeBuilder<Counter>& t) {
    t.Field("_updateTime", &Counter::_updateTime)
        .Method("Begin", &Counter::Begin)
        .Method("End", &Counter::End)
        .Method("ResetToDefault", &Counter::ResetToDefault);
}

void Counter::Begin() {
    _waiter = Engine::Async::Delay(_updateTime);
    // The old routine is stopped before the statistics are cleared, so two never feed the same
    // fields.
    End();
    ResetToDefault();
    _frameRateCoroutine = Engine::Async::StartRoutine(*this, Measuring());
}

// Statistics are kept, so the last results stay readable after stopping.
void Counter::End() {
    Engine::Async::StopRoutine(*this, _frameRateCoroutine);
    _frameRateCoroutine = {};
}

// Leaves a running window alone: its sample still arrives and becomes the first of the new
// statistics.
void Counter::ResetToDefault() {
    _average = 0;
    _framesReached = 0;
    _current = 0;
    // The extremes start reversed so that the first sample replaces both.
    _min = INT_MAX;
    _max = INT_MIN;
}

// The routine ends with the component, so `this` stays valid across the waits.
Engine::Async::Routine Counter::Measuring() {
    while (isActiveAndEnabled()) {
        // Both start values are taken before the wait, so frames and time cover the same window.
        const auto frames = Engine::Time::frameCount();
        const float realtime = Engine::Time::realtimeSinceStartup();
        co_await *_waiter;
        const float fps = static_cast<float>(Engine::Time::frameCount() - frames) /
                          (Engine::Time::realtimeSinceStartup() - realtime);
        _current = Engine::Mathf::RoundToInt(fps);
        ++_framesReached;
        // Updates the mean without storing samples, using the rounded value: after 60, a sample of
        // 58 gives 60 + (58 - 60) / 2 = 59.
        _average += (static_cast<float>(_current) - _average) / static_cast<float>(_framesReached);
        _min = std::min(_min, _current);
        _max = std::max(_max, _current);
    }
    // Reached when the loop ends by itself; the handle then no longer names a finished routine.
    _frameRateCoroutine = {};
}

}  // namespace CoreFramework::CommonBehaviourModule::FPS
