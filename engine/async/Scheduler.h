#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/async/Detail/IntrusiveList.h"
#include "engine/async/Detail/ScheduledWaiters.h"
#include "engine/async/Timing.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"

namespace Engine {
class World;
}

namespace Engine::Async {

namespace Detail {
class PromiseBase;
}

// Resumes the waits of the frame loop (Delay, NextFrame, WaitForEndOfFrame, WaitUntil and
// WaitWhile) for one world: a per-world service with hooks at FramePhase::AfterUpdate (the
// Update timing) and FramePhase::EndOfFrame.
//
// Order within one timing: end-of-frame waits (EndOfFrame only), next-frame waits, delays of the
// scaled, unscaled and realtime clocks (each by deadline, then by start order), then polled
// waits. A wait never resumes in the frame it started in, except WaitForEndOfFrame started
// before the end of the frame and polled waits started before their timing's pass; polled waits
// are tested once per pass. What a pass resumes may start new waits; they count from the next pass.
//
// It also lists the live coroutine frames of the library. When the world ends, the frames that
// still wait are discarded (their locals destroyed, nothing resumed) and their number is logged.
// Do not start coroutines or waits from the destructors of other services.
class Scheduler : public WorldService<Scheduler> {
public:
    explicit Scheduler(World& world);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Coroutine frames of the library that exist now (running or waiting).
    std::size_t liveFrameCount() const { return _liveFrames; }
    // Waits queued for a later pass.
    std::size_t pendingWaitCount() const;

    // Used by the library's awaiters.
    void AddFrame(Detail::PromiseBase& promise);
    void RemoveFrame() { --_liveFrames; }
    void AddNextFrame(Detail::FrameWaiter& waiter, Timing timing);
    void AddEndOfFrame(Detail::FrameWaiter& waiter);
    void AddDelay(Detail::DelayWaiter& waiter, float seconds, TimeKind kind, Timing timing);
    void AddPoll(Detail::PollWaiter& waiter, Timing timing);

private:
    struct TimingQueues {
        Detail::IntrusiveList nextFrame;
        Detail::DelayHeap delays[3];  // by TimeKind
        Detail::IntrusiveList polls;
    };

    void Drain(Timing timing);
    double Now(TimeKind kind) const;

    World& _world;
    TimingQueues _queues[2];  // by Timing
    Detail::IntrusiveList _endOfFrame;
    Detail::IntrusiveList _frames;
    std::size_t _liveFrames = 0;
    std::uint64_t _sequence = 0;
    FrameHook _updateHook;
    FrameHook _endOfFrameHook;
};

}  // namespace Engine::Async
