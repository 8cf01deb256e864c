/*
 * Reads and adjusts the clock owned by the current world's loop; no time is stored here, so a
 * current world is needed before any call. The setters check their argument first, and a refused
 * value logs an error and leaves the clock as it was.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
TimeState& State() { return World::Current().loop().time(); }
}  // namespace

float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
// Past 131072 seconds a float can only step by 1/64 s, so long sessions need the double versions.
double Time::timeAsDouble() { return State().time; }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
std::int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0) {
        Log::Error("Time.fixedDeltaTime must be positive");
        return;
    }
    State().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // Zero passes on purpose, as it is the way to pause.
    if (scale < 0) {
        Log::Error("Time.timeScale cannot be negative");
        return;
    }
    State().timeScale = scale;
}

}  // namespace Engine
