#pragma once

#include <cstdint>

namespace Engine {

// The clock of a world's frame loop. Times are in seconds.
struct TimeState {
    double time = 0;                 // scaled time at the start of this frame
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;             // scaled; fixedDeltaTime inside FixedUpdate
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    std::int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

// Static view of the current world's clock.
class Time {
public:
    static float time();
    static float unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    // 0 stops scaled time (and fixed steps); negative values are refused.
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace Engine
