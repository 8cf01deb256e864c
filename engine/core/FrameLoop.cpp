/*
 * Drives a frame as a fixed sequence of world passes and hook phases. Step updates the time state
 * first, so that passes and hooks read this frame's values, and RunPhase calls the hooks that
 * AddHook keeps sorted by phase and order. RunPaced feeds Step measured time, StepFrames a
 * constant delta; both look at the quit request only between frames, so a frame in progress is
 * completed.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

FrameLoop::HookId FrameLoop::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    const HookId id = ++_lastHookId;
    auto entry = std::make_shared<HookEntry>(HookEntry{id, phase, order, std::move(hook)});
    // upper_bound places the entry after its equals, which keeps registration order: hooks of one
    // phase added with orders 0, 0, -1 run as -1, 0, 0.
    auto at = std::upper_bound(_hooks.begin(), _hooks.end(), entry, [](const auto& a, const auto& b) {
        return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
    });
    _hooks.insert(at, std::move(entry));
    return id;
}

void FrameLoop::RemoveHook(HookId id) {
    auto it = std::find_if(_hooks.begin(), _hooks.end(), [id](const auto& h) { return h->id == id; });
    if (it == _hooks.end()) return;
    (*it)->removed = true;
    // Erasing alone would not stop a running phase whose snapshot still holds the entry; RunPhase
    // checks the flag set above.
    _hooks.erase(it);
}

void FrameLoop::RunPhase(FramePhase phase) {
    // The snapshot reuses one buffer, so a frame allocates nothing once the hooks are in place
    // (a phase run from inside a hook gets a fresh one).
    std::vector<std::shared_ptr<HookEntry>> snapshot;
    snapshot.swap(_snapshot);
    for (const auto& hook : _hooks) {
        if (hook->phase == phase) snapshot.push_back(hook);
    }
    for (const auto& hook : snapshot) {
        if (hook->removed) continue;
        try {
            hook->run();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    snapshot.clear();
    snapshot.swap(_snapshot);
}

void FrameLoop::RunFixedSteps() {
    constexpr double kRoundingSlack = 1e-6;
    _fixedAccumulator += _time.deltaTime;
    const float frameDelta = _time.deltaTime;
    // With a step of 0.02 and a delta of 0.05, two steps run and about 0.01 carries over to the
    // next frame. The slack still counts a step when rounding leaves the sum just short of it.
    while (_time.fixedDeltaTime > 0 && _fixedAccumulator + kRoundingSlack >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        // Code run inside the step reads the step length as deltaTime; the frame's own value is
        // put back after the loop.
        _time.deltaTime = _time.fixedDeltaTime;
        _time.inFixedTimeStep = true;
        _world.RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
        _time.inFixedTimeStep = false;
    }
    _time.deltaTime = frameDelta;
}

void FrameLoop::Step(float unscaledDeltaTime) {
    _time.realtimeSinceStartup += std::max(0.f, unscaledDeltaTime);
    const float delta = std::clamp(unscaledDeltaTime, 0.f, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = delta;
    _time.deltaTime = delta * _time.timeScale;
    _time.unscaledTime += delta;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    RunPhase(FramePhase::Input);
    _world.RunPendingStarts();
    RunFixedSteps();
    RunPhase(FramePhase::PointerEvents);
    _world.RunUpdate();
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::Tweens);
    _world.RunLateUpdate();
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    _world.FlushDestroyed();
    RunPhase(FramePhase::AfterFrame);
    // Carries out destroys requested by AfterFrame hooks, which run after the first flush.
    _world.FlushDestroyed();
}

void FrameLoop::StepFrames(int count, float deltaTime) {
    for (int i = 0; i < count && !_quitRequested; ++i) Step(deltaTime);
}

void FrameLoop::Run() {
    RunPaced(-1);
}

void FrameLoop::RunFrames(int count) {
    RunPaced(std::max(count, 0));
}

void FrameLoop::RunPaced(long long count) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long long frame = 0; !_quitRequested && (count < 0 || frame < count); ++frame) {
        const auto frameStart = Clock::now();
        Step(std::chrono::duration<float>(frameStart - last).count());
        // Measuring from frame start to frame start puts this frame's work and sleep into the next
        // delta.
        last = frameStart;
        if (_targetFrameRate > 0) {
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(1.0 / _targetFrameRate)));
        }
    }
}

}  // namespace Engine
