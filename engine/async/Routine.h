#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/async/Detail/Promise.h"
#include "engine/async/Timing.h"

namespace Engine {
class Behaviour;
}

namespace Engine::Async {

class RoutineRunner;
namespace Detail {
class RoutinePromise;
}

// A frame-driven routine of a component, written as a coroutine that awaits the waits of
// Waits.h (and tasks):
//
//     Routine Blink(float interval) {
//         while (true) {
//             _sprite->SetVisible(!_sprite->visible());
//             co_await Delay(interval);
//         }
//     }
//     ...
//     _blink = StartRoutine(*this, Blink(0.5f));
//
// It does nothing until StartRoutine hands it to its owner, which runs it at once up to its first
// wait. A routine ends when it returns, when it is stopped, or when its owner stops being active
// and enabled (deactivated, disabled or destroyed): a stopped routine is discarded at its wait
// (its locals are destroyed, no more of its code runs). A routine that throws is logged with its
// owner as context; a cancellation ends it silently.
class [[nodiscard]] Routine {
public:
    using promise_type = Detail::RoutinePromise;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class Detail::RoutinePromise;
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

// Names a started routine. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return _id != 0; }
    // True until the routine has ended (returned, stopped, or ended with its owner).
    bool IsRunning() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineRunner;
    friend void StopRoutine(Behaviour& owner, RoutineHandle routine);
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

// Starts `routine` on `owner` and runs it up to its first wait. Refused (error logged, empty
// handle) when the owner is not active and enabled.
RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
// Stops a routine of `owner`. Stopping from inside the routine itself takes effect at its next
// wait. Harmless for ended routines and empty handles.
void StopRoutine(Behaviour& owner, RoutineHandle routine);
void StopAllRoutines(Behaviour& owner);
// A routine of `owner` that waits `seconds` of `kind` and then calls `action` once; stopping it
// (or the owner's deactivation) cancels the call.
RoutineHandle StartDelayedCall(Behaviour& owner, float seconds, std::function<void()> action,
                               TimeKind kind = TimeKind::Scaled);

namespace Detail {

class RoutinePromise : public PromiseBase {
public:
    RoutinePromise() { frame = std::coroutine_handle<RoutinePromise>::from_promise(*this); }
    ~RoutinePromise();

    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::uint64_t id = 0;
    Behaviour* routineOwner = nullptr;
    RoutineRunner* runner = nullptr;
};

}  // namespace Detail
}  // namespace Engine::Async
