/*
 * Owns the life of tween slots from creation to reuse. Create fills a slot and queues its index,
 * Step moves queued top-level tweens into the active list and advances them, and End marks a tween
 * dead and notifies its callbacks and waiters. The slot itself stays in place until Step calls
 * Release after the pass, so references held across user callbacks still name the same tween.
 * Outside code holds ids of index plus generation, which Find checks on use. A nested tween is
 * left out of the pass and is advanced and released through its sequence.
 */
#include "engine/tween/TweenEngine.h"

#include <cassert>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Engine::Tween {

using Detail::kForever;
using Detail::kNone;
using Detail::TweenId;
using Detail::TweenSlot;

namespace {
// Shared by the engines of all worlds, so an id from one world does not match a slot of equal
// index in another until the counter wraps.
std::uint32_t g_lastGeneration = 0;
}  // namespace

TweenEngine::TweenEngine(World& world) : _world(world) {
    _hook = world.loop().Hook(FramePhase::Tweens, [this] { Step(); });
}

// A waiter's link points into its slot, so a waiter left on the list would write into freed memory
// when it is removed later.
TweenEngine::~TweenEngine() {
    // Awaiters of a world that goes away are detached, not resumed: nothing may run now.
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        while (_slots[i].waiters != nullptr) RemoveWaiter(*_slots[i].waiters);
    }
}

void TweenEngine::SetDefaultEase(Ease ease) {
    assert(ease != Ease::Unset && "the default ease must be a real ease");
    if (ease != Ease::Unset) _defaultEase = ease;
}

TweenSlot* TweenEngine::Find(TweenId id) {
    // Generation 0 marks an empty id and is also what Release leaves in a free slot; without this
    // test an empty id would match a free slot.
    if (id.generation == 0 || id.index >= _slots.size()) return nullptr;
    TweenSlot& slot = _slots[id.index];
    return slot.generation == id.generation ? &slot : nullptr;
}

TweenId TweenEngine::Create(Detail::Shape shape, float duration) {
    const std::uint32_t index = _slots.Acquire();
    TweenSlot& slot = _slots[index];
    slot = TweenSlot{};
    // Steps over 0 when the counter wraps: 4294967295 is followed by 1.
    if (++g_lastGeneration == 0) ++g_lastGeneration;
    slot.generation = g_lastGeneration;
    slot.alive = true;
    slot.shape = shape;
    // Negative and NaN durations fail the comparison and become 0, and the inverse below then
    // stays 0 instead of dividing by zero.
    slot.duration = duration > 0.f ? duration : 0.f;
    slot.inverseDuration = slot.duration > 0.f ? 1.f / slot.duration : 0.f;
    slot.createdFrame = _world.loop().time().frameCount;
    if (shape == Detail::Shape::Sequence) {
        // Makes the side entry now, since LoopLength indexes the sequence pool without checking
        // for kNone.
        SequenceOf(slot);
        slot.ease = Ease::Linear;  // items keep their own timing unless the sequence is eased
    }
    ++_aliveCount;
    // A tween killed before the next pass stays queued here, and that pass is what gets its slot
    // released.
    _pending.push_back(index);
    return {index, slot.generation};
}

namespace {
// The side entry `field` of a slot, acquired and reset on first use.
template <class T>
T& SideEntry(Detail::StablePool<T>& pool, std::uint32_t& field) {
    if (field == kNone) {
        field = pool.Acquire();
        pool[field] = T{};
    }
    return pool[field];
}
}  // namespace

Detail::TweenCallbacks& TweenEngine::CallbacksOf(TweenSlot& slot) {
    return SideEntry(_callbacks, slot.callbacks);
}
Detail::TweenAccessors& TweenEngine::AccessorsOf(TweenSlot& slot) {
    return SideEntry(_accessors, slot.accessors);
}
// Paths and sequences share the slot's data field, so the shape alone tells which pool the index
// belongs to; Release relies on the same rule.
Detail::PathData& TweenEngine::PathOf(TweenSlot& slot) {
    return SideEntry(_paths, slot.data);
}
Detail::SequenceData& TweenEngine::SequenceOf(TweenSlot& slot) {
    return SideEntry(_sequences, slot.data);
}

void TweenEngine::AddItem(TweenId sequence, Detail::SequenceItem item) {
    TweenSlot* owner = Find(sequence);
    if (owner == nullptr || !owner->alive || !owner->IsSequence()) return;
    Detail::SequenceData& data = SequenceOf(*owner);
    assert(!data.laidOut && "add to a sequence before it starts");
    if (data.laidOut) return;
    if (item.kind == Detail::SequenceItem::Kind::Tween) {
        // The item holds a bare index with no generation, so a stale one cannot be detected here;
        // the caller must pass a current tween.
        TweenSlot& child = _slots[item.tween];
        assert(!child.nested && !child.started && item.tween != sequence.index &&
               "a sequence takes a fresh top-level tween, once");
        if (!child.alive || child.nested || child.started || item.tween == sequence.index) return;
        // From here on Step drops the child from its lists, and releasing the sequence releases
        // the child.
        child.nested = true;
        child.parent = sequence.index;
    }
    data.items.push_back(std::move(item));
}

void TweenEngine::Step() {
    // A callback that calls Step would otherwise change the lists while the outer pass walks them.
    if (_stepping) return;
    _stepping = true;
    const TimeState& time = _world.loop().time();
    for (std::uint32_t index : _pending) {
        TweenSlot& slot = _slots[index];
        if (slot.nested) continue;
        if (slot.alive) {
            _active.push_back(index);
        } else {
            _ended.push_back(index);
        }
    }
    // Emptied before any tween advances, so tweens made by callbacks below wait for the next pass.
    _pending.clear();
    // Survivors are packed to the front in order: with 4, 7, 9 active and 7 ending, the list
    // becomes 4, 9 and 7 goes to the ended list.
    std::size_t kept = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _active[i];
        TweenSlot& slot = _slots[index];
        if (slot.nested) continue;  // handed to a sequence after it joined
        if (slot.alive) {
            const float delta = slot.unscaled ? time.unscaledDeltaTime : time.deltaTime;
            Advance(index, slot, slot.createdFrame == time.frameCount ? 0.0 : delta);
        }
        if (slot.alive) {
            _active[kept++] = index;
        } else {
            _ended.push_back(index);
        }
    }
    _active.resize(kept);
    // Freed only now: a slot freed during the pass could go to a tween made by a callback while
    // a later entry of the pass still names it (a tween handed to a sequence after it joined).
    for (std::uint32_t index : _ended) Release(index);
    _ended.clear();
    _stepping = false;
}

void TweenEngine::Kill(TweenId id, bool complete) {
    TweenSlot* slot = Find(id);
    if (slot == nullptr || !slot->alive) return;
    // While onComplete runs, a completing kill from inside it ends the tween at once instead of
    // running onComplete again.
    if (!complete || slot->completing) {
        End(id.index, EndMode::Killed);
        return;
    }
    // The end value may depend on the start value, so an unstarted tween is started first; its
    // onStart may kill it, and then nothing is left to complete.
    if (!slot->started && !StartSlot(id.index)) return;
    // An endless tween completes the loop it is in.
    const double loop = LoopLength(*slot);
    const double total = TotalTime(*slot);
    // With loops of 2 seconds and a position of 5, ceil(2.5) gives 3 loops and an end of 6; at
    // position 0 the end is 2. The division is sound because a loop of zero length is never
    // endless.
    const double end =
        total != kForever ? total : (slot->position > 0 ? std::ceil(slot->position / loop) : 1.0) * loop;
    Render(id.index, end, 0);
    Complete(id.index);
}

void TweenEngine::KillAtNextUpdate(TweenId id) {
    if (TweenSlot* slot = Find(id)) slot->killAtNextUpdate = true;
}

int TweenEngine::Kill(const Object& target, bool complete) {
    int killed = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        TweenSlot& slot = _slots[i];
        if (!slot.alive || slot.target != target.handle()) continue;
        Kill(TweenId{i, slot.generation}, complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::KillAll(bool complete) {
    int killed = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        TweenSlot& slot = _slots[i];
        // Nested tweens end with their sequence and are not counted: a sequence of three live
        // tweens adds 1 to the result but lowers the alive count by 4.
        if (!slot.alive || slot.nested) continue;
        Kill(TweenId{i, slot.generation}, complete);
        ++killed;
    }
    return killed;
}

void TweenEngine::Complete(std::uint32_t index) {
    TweenSlot& slot = _slots[index];
    if (!slot.alive) return;
    slot.completing = true;
    RunCallback(index, &Detail::TweenCallbacks::onComplete);
    slot.completing = false;
    // Does nothing if onComplete already killed the tween, so onKill and the waiters run once.
    End(index, EndMode::Completed);
}

void TweenEngine::End(std::uint32_t index, EndMode mode) {
    TweenSlot& slot = _slots[index];
    if (!slot.alive) return;
    if (mode == EndMode::Silent && _logBehaviour == LogBehaviour::Verbose) {
        Log::Info("[Tween] A tween ended silently: its target is gone or its start value could not be read");
    }
    // Cleared before anything else runs, so a kill from onKill returns early and a wait added now
    // is answered at once instead of joining the list being emptied.
    slot.alive = false;
    --_aliveCount;
    if (slot.IsSequence()) {
        for (const Detail::SequenceItem& item : SequenceOf(slot).items) {
            if (item.kind == Detail::SequenceItem::Kind::Tween) {
                // Children of a completed sequence end as killed, which runs their onKill but not
                // onComplete; RenderChild runs that when a child reaches its end.
                End(item.tween, mode == EndMode::Silent ? EndMode::Silent : EndMode::Killed);
            }
        }
    }
    if (mode != EndMode::Silent) RunCallback(index, &Detail::TweenCallbacks::onKill);
    while (slot.waiters != nullptr) {
        Detail::TweenWaiter& waiter = *slot.waiters;
        // Unlinked before the call, and the head is read again each round, so ended may remove
        // other waiters of this tween.
        RemoveWaiter(waiter);
        waiter.ended(waiter);
    }
}

void TweenEngine::Release(std::uint32_t index) {
    TweenSlot& slot = _slots[index];
    if (slot.IsSequence() && slot.data != kNone) {
        Detail::SequenceData& data = _sequences[slot.data];
        for (const Detail::SequenceItem& item : data.items) {
            if (item.kind == Detail::SequenceItem::Kind::Tween) Release(item.tween);
        }
        data.items.clear();
        data.order.clear();
        _sequences.Release(slot.data);
    } else if (slot.data != kNone) {
        _paths.Release(slot.data);
    }
    if (slot.callbacks != kNone) {
        // Destroys the callables and what they captured now, not when the entry is next used.
        _callbacks[slot.callbacks] = Detail::TweenCallbacks{};
        _callbacks.Release(slot.callbacks);
    }
    if (slot.accessors != kNone) {
        _accessors[slot.accessors] = Detail::TweenAccessors{};
        _accessors.Release(slot.accessors);
    }
    // Ids still held outside stop matching from here on.
    slot.generation = 0;
    slot.data = slot.callbacks = slot.accessors = kNone;
    _slots.Release(index);
}

void TweenEngine::RunCallback(std::uint32_t index, std::function<void()> Detail::TweenCallbacks::*which) {
    const std::uint32_t entry = _slots[index].callbacks;
    if (entry == kNone || !(_callbacks[entry].*which)) return;
    // Moved out while it runs, so the callback may replace itself safely.
    std::function<void()> callback = std::move(_callbacks[entry].*which);
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
        if (!_safeMode) _slots[index].killAtNextUpdate = true;
    }
    // Put back only if the callback set no successor: an onComplete that installs another keeps
    // the new one.
    if (!(_callbacks[entry].*which)) _callbacks[entry].*which = std::move(callback);
}

void TweenEngine::AddWaiter(TweenId id, Detail::TweenWaiter& waiter) {
    TweenSlot* slot = Find(id);
    if (slot == nullptr || !slot->alive) {
        waiter.ended(waiter);
        return;
    }
    waiter.next = slot->waiters;
    if (waiter.next != nullptr) waiter.next->link = &waiter.next;
    // The link is the address of whichever pointer leads to this waiter, the slot's head or the
    // previous waiter's next, so removal needs neither the slot nor a search. The waiter must not
    // move while listed. New ones go in front, so the last added is told first.
    waiter.link = &slot->waiters;
    slot->waiters = &waiter;
}

void TweenEngine::RemoveWaiter(Detail::TweenWaiter& waiter) {
    // A null link means the waiter is on no list, which makes a second removal harmless.
    if (waiter.link == nullptr) return;
    *waiter.link = waiter.next;
    if (waiter.next != nullptr) waiter.next->link = waiter.link;
    waiter.link = nullptr;
    waiter.next = nullptr;
}

}  // namespace Engine::Tween
