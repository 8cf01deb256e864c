#pragma once

#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Detail/ScheduledWaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/Timing.h"

// The waits of the frame loop. Each returns a small awaitable value: `co_await` it in a task or a
// routine (no allocation), keep it to await again later (a stored wait object), or convert it to
// a Task<> to combine it with WhenAll / WhenAny. A wait with a token ends with
// OperationCanceledException when the token is cancelled before or while it waits.

namespace Engine::Async {

namespace Detail {

// Turns an awaitable into a task (for combinators); the awaitable is copied into the frame.
template <class Awaitable>
Task<> AwaitAsTask(Awaitable awaitable) {
    co_await awaitable;
}

struct DelayAwaiter : WaiterBase<DelayAwaiter, DelayWaiter> {
    DelayAwaiter(float waitSeconds, TimeKind waitKind, Timing waitTiming, CancellationToken waitToken)
        : WaiterBase(std::move(waitToken)), seconds(waitSeconds), kind(waitKind), timing(waitTiming) {}
    bool await_ready() { return IsCanceledAlready(); }
    void Link() { Scheduler::Current().AddDelay(*this, seconds, kind, timing); }
    void await_resume() const { ThrowIfFailed(); }

    float seconds;
    TimeKind kind;
    Timing timing;
};

struct NextFrameAwaiter : WaiterBase<NextFrameAwaiter, FrameWaiter> {
    NextFrameAwaiter(Timing waitTiming, CancellationToken waitToken)
        : WaiterBase(std::move(waitToken)), timing(waitTiming) {}
    bool await_ready() { return IsCanceledAlready(); }
    void Link() { Scheduler::Current().AddNextFrame(*this, timing); }
    void await_resume() const { ThrowIfFailed(); }

    Timing timing;
};

struct EndOfFrameAwaiter : WaiterBase<EndOfFrameAwaiter, FrameWaiter> {
    using WaiterBase::WaiterBase;
    bool await_ready() { return IsCanceledAlready(); }
    void Link() { Scheduler::Current().AddEndOfFrame(*this); }
    void await_resume() const { ThrowIfFailed(); }
};

template <class Predicate>
struct PollAwaiter : WaiterBase<PollAwaiter<Predicate>, PollWaiter> {
    PollAwaiter(Predicate waitPredicate, bool waitUntil, Timing waitTiming, CancellationToken waitToken)
        : WaiterBase<PollAwaiter<Predicate>, PollWaiter>(std::move(waitToken)),
          predicate(std::move(waitPredicate)),
          until(waitUntil),
          timing(waitTiming) {
        this->poll = [](PollWaiter& self) {
            auto& awaiter = static_cast<PollAwaiter&>(self);
            return static_cast<bool>(awaiter.predicate()) == awaiter.until;
        };
    }
    bool await_ready() { return this->IsCanceledAlready(); }
    void Link() { Scheduler::Current().AddPoll(*this, timing); }
    void await_resume() const { this->ThrowIfFailed(); }

    Predicate predicate;
    bool until;
    Timing timing;
};

}  // namespace Detail

// Waits `seconds` of the chosen clock, resuming at the chosen timing of the first frame whose
// time has reached the deadline. Delay(0) still yields one frame; with time scale 0 a scaled
// delay of more than 0 s stalls.
struct DelayAwaitable {
    float seconds = 0;
    TimeKind kind = TimeKind::Scaled;
    Timing timing = Timing::Update;
    CancellationToken token;

    Detail::DelayAwaiter operator co_await() const { return {seconds, kind, timing, token}; }
    operator Task<>() const { return Detail::AwaitAsTask(*this); }
};

inline DelayAwaitable Delay(float seconds, TimeKind kind = TimeKind::Scaled, Timing timing = Timing::Update,
                            CancellationToken token = {}) {
    return {seconds, kind, timing, std::move(token)};
}
inline DelayAwaitable Delay(float seconds, CancellationToken token) {
    return {seconds, TimeKind::Scaled, Timing::Update, std::move(token)};
}

// Resumes at the chosen timing of the next frame.
struct NextFrameAwaitable {
    Timing timing = Timing::Update;
    CancellationToken token;

    Detail::NextFrameAwaiter operator co_await() const { return {timing, token}; }
    operator Task<>() const { return Detail::AwaitAsTask(*this); }
};

inline NextFrameAwaitable NextFrame(Timing timing = Timing::Update, CancellationToken token = {}) {
    return {timing, std::move(token)};
}
inline NextFrameAwaitable NextFrame(CancellationToken token) {
    return {Timing::Update, std::move(token)};
}

// Resumes at the end of this frame (after LateUpdate and rendering); awaited during the
// end-of-frame pass itself, at the end of the next frame.
struct EndOfFrameAwaitable {
    CancellationToken token;

    Detail::EndOfFrameAwaiter operator co_await() const { return Detail::EndOfFrameAwaiter(token); }
    operator Task<>() const { return Detail::AwaitAsTask(*this); }
};

inline EndOfFrameAwaitable WaitForEndOfFrame(CancellationToken token = {}) {
    return {std::move(token)};
}

// Tests `predicate` once per frame at the chosen timing, starting with the first pass after the
// await, and resumes in the pass where it holds (WaitUntil) or stops holding (WaitWhile). A
// predicate that throws ends the wait with its exception. The predicate is copied into the
// awaiting frame: capture by value, or capture what outlives the wait.
template <class Predicate>
struct PollAwaitable {
    Predicate predicate;
    bool until = true;
    Timing timing = Timing::Update;
    CancellationToken token;

    Detail::PollAwaiter<Predicate> operator co_await() const { return {predicate, until, timing, token}; }
    operator Task<>() const { return Detail::AwaitAsTask(*this); }
};

template <class Predicate>
PollAwaitable<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate, Timing timing = Timing::Update,
                                                 CancellationToken token = {}) {
    return {std::forward<Predicate>(predicate), true, timing, std::move(token)};
}
template <class Predicate>
PollAwaitable<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate, CancellationToken token) {
    return {std::forward<Predicate>(predicate), true, Timing::Update, std::move(token)};
}
template <class Predicate>
PollAwaitable<std::decay_t<Predicate>> WaitWhile(Predicate&& predicate, Timing timing = Timing::Update,
                                                 CancellationToken token = {}) {
    return {std::forward<Predicate>(predicate), false, timing, std::move(token)};
}
template <class Predicate>
PollAwaitable<std::decay_t<Predicate>> WaitWhile(Predicate&& predicate, CancellationToken token) {
    return {std::forward<Predicate>(predicate), false, Timing::Update, std::move(token)};
}

}  // namespace Engine::Async
