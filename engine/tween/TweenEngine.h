#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"
#include "engine/tween/Detail/StablePool.h"
#include "engine/tween/Detail/TweenSlot.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace Engine::Tween {

// How much the tween engine tells of its own work. Failures (a getter, setter or callback that
// throws) are logged in every mode; Verbose also tells when a tween ends silently because its
// target is gone.
enum class LogBehaviour { Default, Verbose, ErrorsOnly };

// The tweens of one world, advanced once per frame in the frame loop's Tweens phase (after
// Update, before LateUpdate). A per-world service: World::Current().Service<TweenEngine>().
//
// Time: a tween's clock starts when it is made. The pass of the frame that made it adds no
// time, later passes add the frame's scaled (or unscaled) delta, so a tween of d seconds made
// at time t ends in the first frame at or after t + d; a zero-duration tween ends in the next
// pass. Tweens made during a pass join the next one; a kill takes effect at once (the tween
// is not touched again) and its slot is reused from the next pass on.
//
// Main thread only. Updating live tweens allocates nothing. Callbacks and getters live in side
// pools, so a tween without them costs one slot; callables larger than std::function's small
// buffer allocate once when they are set.
class TweenEngine : public WorldService<TweenEngine> {
public:
    explicit TweenEngine(World& world);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The current world's engine.

    // The ease of tweens that set none (Ease::Unset). OutQuad unless changed.
    Ease defaultEase() const { return _defaultEase; }
    // Unset is refused (the default stays).
    void SetDefaultEase(Ease ease);

    // Safe mode (on unless changed): a callback that throws is logged and its tween goes on. Off, the
    // failing tween is also killed at its next update. In both modes a tween whose target is
    // destroyed dies without touching it.
    bool safeMode() const { return _safeMode; }
    void SetSafeMode(bool safeMode) { _safeMode = safeMode; }
    LogBehaviour logBehaviour() const { return _logBehaviour; }
    void SetLogBehaviour(LogBehaviour behaviour) { _logBehaviour = behaviour; }

    // Kills every live tween whose target is `target`, nested ones included; with `complete`
    // they first jump to their end. Returns how many were killed.
    int Kill(const Object& target, bool complete = false);
    // Kills every live tween. Returns how many top-level tweens were killed.
    int KillAll(bool complete = false);
    // Live tweens and sequences, nested ones included.
    int aliveCount() const { return _aliveCount; }

    // One pass over the top-level tweens. The frame loop runs it; tests need not.
    void Step();

    // ---- For the handles and shortcut builders (Tweener, Sequence, Tween.h).

    // The live or ended-but-not-reused slot of `id`, or null.
    Detail::TweenSlot* Find(Detail::TweenId id);
    // A new top-level tween with no property, joining the next pass.
    Detail::TweenId Create(Detail::Shape shape, float duration);
    Detail::TweenCallbacks& CallbacksOf(Detail::TweenSlot& slot);
    Detail::TweenAccessors& AccessorsOf(Detail::TweenSlot& slot);
    Detail::PathData& PathOf(Detail::TweenSlot& slot);
    Detail::SequenceData& SequenceOf(Detail::TweenSlot& slot);
    // Hands `child` to the sequence. The child must be top-level and not yet started; it is
    // then driven only by the sequence.
    void AddItem(Detail::TweenId sequence, Detail::SequenceItem item);
    void Kill(Detail::TweenId id, bool complete);
    // Kills the tween, where it stands, when its next update comes (not now).
    void KillAtNextUpdate(Detail::TweenId id);
    // `waiter.ended` runs when the tween ends, or at once when it has already ended.
    void AddWaiter(Detail::TweenId id, Detail::TweenWaiter& waiter);
    static void RemoveWaiter(Detail::TweenWaiter& waiter);

private:
    enum class EndMode { Completed, Killed, Silent };

    Detail::TweenSlot& SlotAt(std::uint32_t index) { return _slots[index]; }
    void Advance(std::uint32_t index, Detail::TweenSlot& slot, double delta);
    bool StartSlot(std::uint32_t index);
    void LayOut(std::uint32_t sequence);
    void Render(std::uint32_t index, double position, int shiftLoops);
    void RenderValue(Detail::TweenSlot& slot, double position, int shiftLoops);
    void RenderSequence(std::uint32_t index, double position, int shiftLoops);
    void DriveItems(std::uint32_t index, double time, int shiftLoops, bool fireCallbacks);
    void RenderChild(std::uint32_t child, double time, int shiftLoops);
    void TakeIncrementalShift(std::uint32_t sequence);
    template <class Visit>
    void ForEachNestedTween(std::uint32_t sequence, const Visit& visit);
    void EvaluateShape(const Detail::TweenSlot& slot, float progress, float* out);
    // Looks the target up only when some object was destroyed since it was last seen alive.
    static bool TargetAlive(Detail::TweenSlot& slot) {
        const auto unregistered = static_cast<std::uint32_t>(ObjectRegistry::unregisterCount());
        if (slot.target == kNoHandle || slot.targetSeenAlive == unregistered) return true;
        if (!ObjectRegistry::IsAlive(slot.target)) return false;
        slot.targetSeenAlive = unregistered;
        return true;
    }
    void Complete(std::uint32_t index);
    void End(std::uint32_t index, EndMode mode);
    void Release(std::uint32_t index);
    void RunCallback(std::uint32_t index, std::function<void()> Detail::TweenCallbacks::*which);
    double TotalTime(const Detail::TweenSlot& slot) const;
    double LoopLength(const Detail::TweenSlot& slot) const;
    int FiniteLoops(const Detail::TweenSlot& slot) const;

    World& _world;
    Ease _defaultEase = Ease::OutQuad;
    bool _safeMode = true;
    LogBehaviour _logBehaviour = LogBehaviour::Default;
    Detail::StablePool<Detail::TweenSlot> _slots;
    Detail::StablePool<Detail::TweenCallbacks> _callbacks;
    Detail::StablePool<Detail::TweenAccessors> _accessors;
    Detail::StablePool<Detail::PathData> _paths;
    Detail::StablePool<Detail::SequenceData> _sequences;
    std::vector<std::uint32_t> _active;   // top-level tweens of the running pass
    std::vector<std::uint32_t> _pending;  // made since the last pass began
    std::vector<std::uint32_t> _ended;    // ended top-level tweens, released when the pass ends
    int _aliveCount = 0;
    bool _stepping = false;
    FrameHook _hook;
};

}  // namespace Engine::Tween
