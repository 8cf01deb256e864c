#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/TweenEngine.h"

namespace Engine::Tween {

// A handle to a tween or sequence of the current world. Copy it freely; it reads inactive once
// the tween has completed or been killed, and every call on an inactive handle does nothing, so
// code can keep the handle of its last tween and kill it whenever it starts a new one.
// Setters are chained: Move(transform, end, 0.3f).SetEase(Ease::OutBack).OnComplete(...).
// Timing settings (delay, loops, relative) count from when the tween starts, so set them in the
// frame the tween is made.
template <class Self>
class TweenHandle {
public:
    // True until the tween completes or is killed.
    bool IsActive() const {
        const Detail::TweenSlot* slot = Slot();
        return slot != nullptr && slot->alive;
    }
    // True while it is active and past its delay.
    bool IsPlaying() const {
        const Detail::TweenSlot* slot = Slot();
        return slot != nullptr && slot->alive && slot->started;
    }
    // Stops the tween where it is: OnKill runs, OnComplete does not. With `complete` it first
    // jumps to its end value and runs OnComplete (an endless tween ends its current loop).
    // A killed tween ends everything waiting for it. Nothing happens when it is inactive.
    void Kill(bool complete = false) const {
        if (_id.generation != 0) TweenEngine::Current().Kill(_id, complete);
    }

    Self& SetEase(Ease ease) {
        return Change([&](Detail::TweenSlot& slot) { slot.ease = ease; });
    }
    // `loops` plays in all; -1 loops forever (inside a sequence: once). 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Change([&](Detail::TweenSlot& slot) {
            slot.loops = loops;
            slot.loopType = type;
        });
    }
    // Seconds before it starts; its start value is read when the delay is over.
    Self& SetDelay(float seconds) {
        return Change([&](Detail::TweenSlot& slot) { slot.delay = seconds > 0.f ? seconds : 0.f; });
    }
    // The end value counts as an offset from the start value. On a sequence: every tween in it.
    Self& SetRelative(bool relative = true) {
        return Change([&](Detail::TweenSlot& slot) { slot.relative = relative; });
    }
    // Advances with unscaled time (ignoring Time::timeScale) instead of scaled time.
    Self& SetUnscaledTime(bool unscaled = true) {
        return Change([&](Detail::TweenSlot& slot) { slot.unscaled = unscaled; });
    }
    // Rounds every written value to a whole number.
    Self& SetSnapping(bool snapping = true) {
        return Change([&](Detail::TweenSlot& slot) { slot.snapping = snapping; });
    }
    // The object the tween belongs to: it is killed, silently, when that object is destroyed,
    // and TweenEngine::Kill(target) reaches it. Shortcuts set the object they animate.
    Self& SetTarget(const Object& target) {
        return Change([&](Detail::TweenSlot& slot) { slot.target = target.handle(); });
    }

    // Once, when the delay is over and the start value has been read.
    Self& OnStart(std::function<void()> callback) {
        return SetCallback(&Detail::TweenCallbacks::onStart, callback);
    }
    // After every change of the value.
    Self& OnUpdate(std::function<void()> callback) {
        return SetCallback(&Detail::TweenCallbacks::onUpdate, callback);
    }
    // When the last loop ends (or Kill(true)); never for an endless tween left running. Inside a
    // sequence: whenever the sequence's play reaches this tween's end.
    Self& OnComplete(std::function<void()> callback) {
        return SetCallback(&Detail::TweenCallbacks::onComplete, callback);
    }
    // When the tween ends by completing or by a kill; not when it dies with its target.
    Self& OnKill(std::function<void()> callback) {
        return SetCallback(&Detail::TweenCallbacks::onKill, callback);
    }

    Detail::TweenId id() const { return _id; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._id == b._id; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(Detail::TweenId id) : _id(id) {}

    Detail::TweenSlot* Slot() const {
        return _id.generation != 0 ? TweenEngine::Current().Find(_id) : nullptr;
    }
    template <class F>
    Self& Change(const F& change) {
        Detail::TweenSlot* slot = Slot();
        if (slot != nullptr && slot->alive) change(*slot);
        return static_cast<Self&>(*this);
    }
    Self& SetCallback(std::function<void()> Detail::TweenCallbacks::*which, std::function<void()>& callback) {
        Detail::TweenSlot* slot = Slot();
        if (slot != nullptr && slot->alive)
            TweenEngine::Current().CallbacksOf(*slot).*which = std::move(callback);
        return static_cast<Self&>(*this);
    }

    Detail::TweenId _id;
};

// A tween's handle (see TweenHandle). Default-constructed: no tween.
class Tweener final : public TweenHandle<Tweener> {
public:
    Tweener() = default;
    explicit Tweener(Detail::TweenId id) : TweenHandle(id) {}
};

}  // namespace Engine::Tween
