#pragma once

#include <climits>
#include <optional>

#include "engine/async/Routine.h"
#include "engine/async/Waits.h"
#include "engine/core/Behaviour.h"
#include "framework/behaviours/ICounterBehaviour.h"
#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::FPS {

// Measures frames per second over windows of _updateTime seconds of scaled time: each sample is
// the frames counted over the real time the window took, rounded to the nearest integer (halves
// to even), and feeds the running mean, minimum and maximum. Measuring ends by itself once the
// component is inactive or disabled.
class Counter : public Engine::Behaviour, public ICounterBehaviour, public Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<Counter>& t);

    // Restarts measuring with fresh statistics.
    void Begin() override;
    void End() override;
    // Fresh statistics, measuring goes on: average 0, min the largest int, max the smallest.
    void ResetToDefault() override;

    int GetCurrent() override { return _current; }
    int GetMin() override { return _min; }
    int GetMax() override { return _max; }
    float GetAverage() override { return _average; }

private:
    Engine::Async::Routine Measuring();

    float _updateTime = 0.5f;
    Engine::Async::RoutineHandle _frameRateCoroutine;
    std::optional<Engine::Async::DelayAwaitable> _waiter;
    int _framesReached = 0;
    int _current = 0;
    int _min = INT_MAX;
    int _max = INT_MIN;
    float _average = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::FPS
