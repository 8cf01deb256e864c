#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"

namespace Engine {

class FrameHook;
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
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs one frame of `unscaledDeltaTime` seconds (clamped to Time's maximum delta).
    void Step(float unscaledDeltaTime);
    // Steps `count` frames of `deltaTime` each, as fast as possible (tests, headless runs).
    void StepFrames(int count, float deltaTime = 1.f / 60.f);
    // Runs frames in real time, paced to the target frame rate, until RequestQuit.
    void Run();
    // The same for at most `count` frames (a headless run that talks to a server).
    void RunFrames(int count);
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
    // AddHook for a hook that belongs to an owner: the hook is removed when the returned handle,
    // a member of the owner, goes with it.
    [[nodiscard]] FrameHook Hook(FramePhase phase, std::function<void()> hook, int order = 0);

    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }

private:
    struct HookEntry {
        HookId id;
        FramePhase phase;
        int order;
        std::function<void()> run;
        bool removed = false;
    };

    void RunPaced(long long count);  // count < 0: until RequestQuit
    void RunPhase(FramePhase phase);
    void RunFixedSteps();

    World& _world;
    std::shared_ptr<FrameLoop*> _self = std::make_shared<FrameLoop*>(this);  // FrameHooks see it go
    TimeState _time;
    // Shared with the snapshot of a running phase, so a hook removed while it runs stays whole.
    std::vector<std::shared_ptr<HookEntry>> _hooks;
    std::vector<std::shared_ptr<HookEntry>> _snapshot;  // storage kept between phases
    HookId _lastHookId = 0;
    double _fixedAccumulator = 0.0;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
};

// A frame loop hook that removes itself when it goes: hold it as a member of the hook's owner
// (declared after what the hook uses, so it goes first). Harmless when the loop went first; empty
// when default-made or moved from.
class FrameHook {
public:
    FrameHook() = default;
    FrameHook(std::weak_ptr<FrameLoop*> loop, FrameLoop::HookId id) : _loop(std::move(loop)), _id(id) {}
    ~FrameHook() { Reset(); }
    FrameHook(FrameHook&& other) noexcept = default;
    FrameHook& operator=(FrameHook&& other) noexcept {
        if (this != &other) {
            Reset();
            _loop = std::move(other._loop);
            _id = other._id;
        }
        return *this;
    }
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    // Removes the hook now.
    void Reset() {
        if (const std::shared_ptr<FrameLoop*> loop = _loop.lock()) (*loop)->RemoveHook(_id);
        _loop.reset();
    }

private:
    std::weak_ptr<FrameLoop*> _loop;
    FrameLoop::HookId _id = 0;
};

inline FrameHook FrameLoop::Hook(FramePhase phase, std::function<void()> hook, int order) {
    return FrameHook(_self, AddHook(phase, std::move(hook), order));
}

}  // namespace Engine
