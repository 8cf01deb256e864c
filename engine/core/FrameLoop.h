#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"

namespace Engine {

class World;

// Points of the frame where engine modules plug in their work, in the order they run:
//   Input          platform events and input state
//   (pending Starts)
//   FixedStep      once per fixed step, after FixedUpdate: physics and its callbacks
//   PointerEvents  pointer event dispatch
//   (Update)
//   AfterUpdate    continuations due at the update timing (delays, next frame, wait-until)
//   Tweens
//   (LateUpdate)
//   Render
//   EndOfFrame     end-of-frame continuations
//   (deferred destroys)
//   AfterFrame     work that must see the frame finished, such as a scene load
enum class FramePhase { Input, FixedStep, PointerEvents, AfterUpdate, Tweens, Render, EndOfFrame, AfterFrame };

class FrameLoop {
public:
    using HookId = std::uint64_t;

    explicit FrameLoop(World& world) : _world(world) {}

    // Runs one frame of `unscaledDeltaTime` seconds (clamped to Time's maximum delta).
    void Step(float unscaledDeltaTime);
    // Steps `count` frames of `deltaTime` each, as fast as possible (tests, headless runs).
    void StepFrames(int count, float deltaTime = 1.f / 60.f);
    // Runs frames in real time, paced to the target frame rate, until RequestQuit.
    void Run();
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // Frames per second Run aims at; 0 or less runs unpaced.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Hooks of one phase run in order of `order`, then of registration. A hook may add or remove
    // hooks: an added hook first runs the next time its phase runs; a removed hook never runs
    // again, not even later in the running phase, so its owner may be gone once it is removed.
    HookId AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(HookId id);

    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        int order;
        std::function<void()> run;
        bool removed = false;
    };

    void RunPhase(FramePhase phase);
    void RunFixedSteps();

    World& _world;
    TimeState _time;
    // Shared with the snapshot of a running phase, so a hook removed while it runs stays whole.
    std::vector<std::shared_ptr<Hook>> _hooks;
    std::vector<std::shared_ptr<Hook>> _snapshot;  // storage kept between phases
    HookId _lastHookId = 0;
    double _fixedAccumulator = 0.0;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
};

}  // namespace Engine
