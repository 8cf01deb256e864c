/*
 * Parks suspended waits in queues per timing and resumes them from two frame-loop hooks. Adding a
 * wait links the waiter, which lives in its coroutine's frame, and stores in `detach` how to
 * unlink it, so a cancel can take it out early. Drain unlinks a waiter before resuming it, because
 * the resumed code may destroy the waiter or queue new waits while the pass is still going. A
 * separate list holds the live coroutine frames, so that those left can be destroyed with the
 * world.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/Detail/Promise.h"
#include "engine/async/Detail/TaskState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::Async {
namespace {

// Deadlines are compared with this slack: frame deltas are floats summed into doubles.
constexpr double kDeadlineSlack = 1e-6;

}  // namespace

Scheduler::Scheduler(World& world) : _world(world) {
    _updateHook = world.loop().Hook(FramePhase::AfterUpdate, [this] { Drain(Timing::Update); });
    _endOfFrameHook = world.loop().Hook(FramePhase::EndOfFrame, [this] { Drain(Timing::EndOfFrame); });
}

Scheduler::~Scheduler() {
    ++Detail::TearDownDepth();
    if (_liveFrames > 0) {
        Log::Info("[Async] " + std::to_string(_liveFrames) +
                  " coroutine(s) still waiting when the world ended; their frames were discarded");
    }
    // Destroying a frame runs destructors, which may end or even start other coroutines.
    for (int guard = 0; guard < 1000000; ++guard) {
        // Pops one frame at a time instead of iterating, since each destroy may change the list.
        Detail::ListNode* node = _frames.PopFront();
        if (node == nullptr) break;
        static_cast<Detail::FrameNode*>(node)->promise->frame.destroy();
    }
    --Detail::TearDownDepth();
}

std::size_t Scheduler::pendingWaitCount() const {
    std::size_t count = 0;
    auto countList = [&count](const Detail::IntrusiveList& list) {
        list.ForEach([&count](auto&) { ++count; });
    };
    countList(_endOfFrame);
    for (const TimingQueues& queues : _queues) {
        countList(queues.nextFrame);
        countList(queues.polls);
        for (const Detail::DelayHeap& heap : queues.delays) count += heap.size();
    }
    return count;
}

void Scheduler::AddFrame(Detail::PromiseBase& promise) {
    _frames.PushBack(promise.frameNode);
    ++_liveFrames;
}

void Scheduler::AddNextFrame(Detail::FrameWaiter& waiter, Timing timing) {
    // Drain compares this stamp with the current frame to hold the wait back until a later one.
    waiter.frame = _world.loop().time().frameCount;
    waiter.detach = [](Detail::Waiter& self) { self.Unlink(); };
    _queues[static_cast<int>(timing)].nextFrame.PushBack(waiter);
}

void Scheduler::AddEndOfFrame(Detail::FrameWaiter& waiter) {
    waiter.frame = _world.loop().time().frameCount;
    waiter.detach = [](Detail::Waiter& self) { self.Unlink(); };
    _endOfFrame.PushBack(waiter);
}

void Scheduler::AddDelay(Detail::DelayWaiter& waiter, float seconds, TimeKind kind, Timing timing) {
    waiter.detach = [](Detail::Waiter& self) {
        auto& delay = static_cast<Detail::DelayWaiter&>(self);
        if (delay.heap != nullptr) delay.heap->Remove(delay);
    };
    // A negative duration counts as 0. The sequence number orders waits with equal deadlines by
    // start, and the frame number keeps a due wait from resuming in the frame it started in.
    _queues[static_cast<int>(timing)].delays[static_cast<int>(kind)].Push(
        waiter, Now(kind) + std::max(0.f, seconds), ++_sequence, _world.loop().time().frameCount);
}

void Scheduler::AddPoll(Detail::PollWaiter& waiter, Timing timing) {
    waiter.detach = [](Detail::Waiter& self) { self.Unlink(); };
    _queues[static_cast<int>(timing)].polls.PushBack(waiter);
}

double Scheduler::Now(TimeKind kind) const {
    const TimeState& time = _world.loop().time();
    switch (kind) {
        case TimeKind::Scaled:
            return time.time;
        case TimeKind::Unscaled:
            return time.unscaledTime;
        case TimeKind::Realtime:
            return time.realtimeSinceStartup;
    }
    return time.time;
}

void Scheduler::Drain(Timing timing) {
    const std::int64_t frame = _world.loop().time().frameCount;
    TimingQueues& queues = _queues[static_cast<int>(timing)];

    if (timing == Timing::EndOfFrame) {
        Detail::IntrusiveList batch;  // waits started during this pass go to the next frame's
        batch.Splice(_endOfFrame);
        while (Detail::ListNode* node = batch.PopFront()) static_cast<Detail::Waiter*>(node)->Resume();
    }

    while (Detail::ListNode* node = queues.nextFrame.Front()) {
        auto* waiter = static_cast<Detail::FrameWaiter*>(node);
        // Waits are appended with the current frame number, so the list is ordered by it and the
        // first one from this frame ends the loop. In frame 8, waits stamped 7 resume; one that
        // waits again is stamped 8 and stays.
        if (waiter->frame >= frame) break;
        node->Unlink();
        waiter->Resume();
    }

    for (int kind = 0; kind < 3; ++kind) {
        Detail::DelayHeap& heap = queues.delays[kind];
        // With the slack, a deadline of 0.5 already counts as due at 0.4999995.
        const double now = Now(static_cast<TimeKind>(kind)) + kDeadlineSlack;
        while (Detail::DelayWaiter* waiter = heap.PopDue(now, frame)) waiter->Resume();
    }

    Detail::IntrusiveList batch;
    // Moves the polls out first, so one that is put back is tested again in the next pass, not in
    // this one.
    batch.Splice(queues.polls);
    while (Detail::ListNode* node = batch.PopFront()) {
        auto* waiter = static_cast<Detail::PollWaiter*>(node);
        bool done = false;
        try {
            done = waiter->poll(*waiter);
        } catch (...) {
            // The waiter is already popped, as Fail requires; the predicate's exception goes to
            // the awaiting coroutine and the other polls go on.
            waiter->Fail(std::current_exception());
            continue;
        }
        if (done) {
            waiter->Resume();
        } else {
            queues.polls.PushBack(*waiter);
        }
    }
}

}  // namespace Engine::Async
