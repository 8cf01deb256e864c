/*
 * Runs routines as coroutine frames that the runner tracks by id from start to end. Starting takes
 * the frame out of its Routine, pins the owner and resumes the frame up to its first wait; from
 * then on its waits drive it. Every started frame ends in the promise's destructor, whether it
 * returned, threw, was stopped or was left when the world ended, and that destructor removes the
 * table entry and unpins the owner. Callers hold ids rather than pointers, so a stale handle
 * simply finds nothing.
 */
#include "engine/async/Routine.h"

#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::Async {

// The routines of one world, by owner. A per-world service.
class RoutineRunner {
public:
    explicit RoutineRunner(World&) {}
    // The world is ending and nothing runs: every routine left is suspended, also one on a
    // foreign wait that Stop would only mark, and is discarded now while its runner exists.
    ~RoutineRunner() {
        // Works on a copy of the ids, since each destroy erases its own table entry, and looks
        // each one up again because destroying one frame may end others.
        for (std::uint64_t id : IdsOf(0, true)) {
            auto it = _routines.find(id);
            if (it != _routines.end()) it->second->frame.destroy();
        }
    }
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    static RoutineRunner& Current() { return World::Current().Service<RoutineRunner>(); }

    RoutineHandle Start(Behaviour& owner, Routine routine) {
        if (!owner.isActiveAndEnabled()) {
            Log::Error("[Routine] Cannot start a routine on \"" + owner.gameObject().name() +
                           "\": the component is not active and enabled",
                       &owner);
            return {};
        }
        // Takes the frame over, so the parameter's destructor no longer destroys it; the refusal
        // above leaves it there to be discarded.
        std::coroutine_handle<Detail::RoutinePromise> frame = std::exchange(routine._frame, nullptr);
        Detail::RoutinePromise& promise = frame.promise();
        promise.id = ++_lastId;
        promise.routineOwner = &owner;
        promise.runner = this;
        owner.Pin();
        _routines.emplace(promise.id, &promise);
        // Registers one callback per owner however many routines it starts; the callback erases
        // the entry, so a start after re-enabling registers again.
        if (_endingOwners.insert(owner.handle()).second) {
            const InstanceHandle ownerHandle = owner.handle();
            owner.AddDisableCallback([this, ownerHandle] {
                _endingOwners.erase(ownerHandle);
                for (std::uint64_t id : IdsOf(ownerHandle, false)) Stop(id);
            });
        }
        // Made before the resume: a routine that returns without waiting destroys its frame, and
        // the promise with it.
        const RoutineHandle handle(promise.id);
        frame.resume();
        return handle;
    }

    // Discards the routine at once when it waits on one of the library's waits; otherwise it
    // is running (or waits on something foreign) and ends at its next wait.
    void Stop(std::uint64_t id) {
        auto it = _routines.find(id);
        if (it == _routines.end()) return;
        Detail::RoutinePromise& promise = *it->second;
        if (promise.currentWaiter != nullptr) {
            // Runs the promise's destructor, which calls Forget and erases this entry; `it` and
            // `promise` dangle afterwards.
            promise.frame.destroy();
        } else {
            promise.stopRequested = true;
        }
    }

    // Ignores an id that belongs to another owner.
    void StopOwned(Behaviour& owner, std::uint64_t id) {
        auto it = _routines.find(id);
        if (it != _routines.end() && it->second->routineOwner == &owner) Stop(id);
    }

    void StopAll(Behaviour& owner) {
        for (std::uint64_t id : IdsOf(owner.handle(), false)) Stop(id);
    }

    void Forget(Detail::RoutinePromise& promise) {
        _routines.erase(promise.id);
        promise.routineOwner->Unpin();
    }

    bool IsRunning(std::uint64_t id) const { return _routines.count(id) > 0; }

private:
    std::vector<std::uint64_t> IdsOf(InstanceHandle owner, bool all) const {
        std::vector<std::uint64_t> ids;
        for (const auto& [id, promise] : _routines) {
            if (all || promise->routineOwner->handle() == owner) ids.push_back(id);
        }
        return ids;
    }

    std::unordered_map<std::uint64_t, Detail::RoutinePromise*> _routines;
    std::unordered_set<InstanceHandle> _endingOwners;  // owners with a disable callback
    std::uint64_t _lastId = 0;
};

bool RoutineHandle::IsRunning() const {
    // Id 0 is the empty handle; the check for a world lets a handle be asked after its world has
    // ended.
    return _id != 0 && World::HasCurrent() && RoutineRunner::Current().IsRunning(_id);
}

RoutineHandle StartRoutine(Behaviour& owner, Routine routine) {
    return RoutineRunner::Current().Start(owner, std::move(routine));
}

void StopRoutine(Behaviour& owner, RoutineHandle routine) {
    RoutineRunner::Current().StopOwned(owner, routine._id);
}

void StopAllRoutines(Behaviour& owner) {
    RoutineRunner::Current().StopAll(owner);
}

namespace {

Routine DelayedCall(float seconds, TimeKind kind, std::function<void()> action) {
    co_await Delay(seconds, kind);
    action();
}

}  // namespace

RoutineHandle StartDelayedCall(Behaviour& owner, float seconds, std::function<void()> action, TimeKind kind) {
    return StartRoutine(owner, DelayedCall(seconds, kind, std::move(action)));
}

namespace Detail {

RoutinePromise::~RoutinePromise() {
    // The runner is null for a routine that was never started, which has no entry or pin to undo.
    if (runner != nullptr) runner->Forget(*this);
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const OperationCanceledException&) {
    } catch (...) {
        Log::Exception(std::current_exception(), routineOwner);
    }
}

}  // namespace Detail
}  // namespace Engine::Async
