// The timeline of tweens and sequences: the pass over the top-level tweens, starting, rendering
// a time position, loops, and the items of sequences.
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Detail/PathMath.h"
#include "engine/tween/TweenEngine.h"

namespace Engine::Tween {

using Detail::kForever;
using Detail::kTimeSlack;
using Detail::SequenceItem;
using Detail::Shape;
using Detail::TweenSlot;

namespace {

// A sequence this far behind catches up by jumping instead of playing every loop.
constexpr int kMaxLoopsPerRender = 1000;

struct LoopPoint {
    int loop;
    double fraction;
};

// Where `position` falls among loops of `length` (`loops` -1: endless). A position on a loop
// boundary counts as the end of the earlier loop.
LoopPoint Locate(double position, double length, int loops) {
    if (length <= 0) return {loops > 0 ? loops - 1 : 0, 1.0};
    const double q = position / length;
    if (q <= 0) return {0, 0.0};
    const double loop = std::ceil(q) - 1;
    if (loops > 0 && loop >= loops) return {loops - 1, 1.0};
    if (loop >= INT_MAX) return {INT_MAX - 1, 1.0};
    return {static_cast<int>(loop), q - loop};
}

// Loops of a value tween (-1: endless); one of zero length plays once.
int ValueLoops(const TweenSlot& slot) {
    if (slot.duration <= 0) return 1;
    return slot.loops < 0 ? -1 : std::max(1, slot.loops);
}

// Locate for a value tween, starting from the loop of its last render: time moves on by a frame
// at a time, so the position is nearly always in that loop or the next, found without dividing.
[[gnu::always_inline]] inline LoopPoint LocateValue(const TweenSlot& slot, double position) {
    if (slot.position > 0 && slot.duration > 0) {
        const double length = slot.duration;
        const double within = position - slot.loop * length;
        if (within > 0 && within <= length) return {slot.loop, static_cast<float>(within) * slot.inverseDuration};
        if (within > length && within <= 2 * length && (slot.loops < 0 || slot.loop + 1 < slot.loops)) {
            return {slot.loop + 1, static_cast<float>(within - length) * slot.inverseDuration};
        }
    }
    return Locate(position, slot.duration, ValueLoops(slot));
}

// Loops count from 0, so odd ones are the returns of a yoyo.
bool Backward(const TweenSlot& slot, int loop) {
    return slot.loopType == LoopType::Yoyo && (loop & 1) != 0;
}

}  // namespace

double TweenEngine::LoopLength(const TweenSlot& slot) const {
    return slot.IsSequence() ? _sequences[slot.data].duration : slot.duration;
}

int TweenEngine::FiniteLoops(const TweenSlot& slot) const {
    if (LoopLength(slot) <= 0) return 1;
    return slot.loops < 0 ? -1 : std::max(1, slot.loops);
}

double TweenEngine::TotalTime(const TweenSlot& slot) const {
    const int loops = FiniteLoops(slot);
    return loops < 0 ? kForever : LoopLength(slot) * loops;
}

void TweenEngine::Step() {
    if (_stepping) return;
    _stepping = true;
    const TimeState& time = _world.loop().time();
    // Tweens joining now follow those carried over from earlier passes; of them, the ones made in
    // this frame get no time in its pass.
    const std::size_t carried = _active.size();
    for (std::uint32_t index : _pending) {
        TweenSlot& slot = _slots[index];
        if (slot.nested) continue;
        if (slot.alive) {
            _active.push_back({&slot, index});
        } else {
            _ended.push_back(index);
        }
    }
    _pending.clear();
    std::size_t kept = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ActiveTween active = _active[i];
        const std::uint32_t index = active.index;
        TweenSlot& slot = *active.slot;
        if (slot.nested) continue;  // handed to a sequence after it joined
        if (slot.alive) {
            const bool madeThisFrame = i >= carried && slot.createdFrame == time.frameCount;
            const float delta = slot.unscaled ? time.unscaledDeltaTime : time.deltaTime;
            Advance(index, slot, madeThisFrame ? 0.0 : delta);
        }
        if (slot.alive) {
            _active[kept++] = active;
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

// Inlined into Step: one call per tween less on the pass.
[[gnu::always_inline]] inline void TweenEngine::Advance(std::uint32_t index, TweenSlot& slot, double delta) {
    if (!TargetAlive(slot) || slot.killAtNextUpdate) {
        End(index, TargetAlive(slot) ? EndMode::Killed : EndMode::Silent);
        return;
    }
    slot.elapsed += delta;
    if (!slot.started) {
        if (slot.elapsed + kTimeSlack < slot.delay) return;
        if (!StartSlot(index)) return;
    }
    if (slot.IsSequence()) {
        const double total = TotalTime(slot);
        double position = slot.elapsed - slot.delay;
        if (position >= total - kTimeSlack) position = total;
        Render(index, position, 0);
        if (slot.alive && position >= total) Complete(index);
        return;
    }
    // The common case, a value tween whose target was just seen alive, goes straight to the value.
    // (A zero duration is 0 in every loop.)
    const double total = slot.loops < 0 && slot.duration > 0 ? kForever : slot.duration * std::max(1, slot.loops);
    double position = slot.elapsed - slot.delay;
    if (position >= total - kTimeSlack) position = total;
    RenderValue(slot, position, 0);
    if (slot.callbacks != Detail::kNone && slot.alive) RunCallback(index, &Detail::TweenCallbacks::onUpdate);
    if (slot.alive && position >= total) Complete(index);
}

bool TweenEngine::StartSlot(std::uint32_t index) {
    TweenSlot& slot = _slots[index];
    if (!TargetAlive(slot)) {
        End(index, EndMode::Silent);
        return false;
    }
    slot.started = true;
    if (slot.IsSequence()) {
        LayOut(index);
    } else if (slot.property != nullptr) {
        try {
            slot.property->read(slot.object, slot.key, slot.start);
        } catch (...) {
            Log::Exception(std::current_exception());
            End(index, EndMode::Silent);
            return false;
        }
        for (int i = 0; i < slot.width(); ++i) {
            const float end = slot.relative ? slot.start[i] + slot.end[i] : slot.end[i];
            slot.change[i] = slot.shape == Shape::ShortestAngle ? Mathf::DeltaAngle(slot.start[i], end)
                                                                : end - slot.start[i];
        }
        if (slot.shape == Shape::Path) {
            Detail::PathData& path = _paths[slot.data];
            const Vector3 start{slot.start[0], slot.start[1], slot.start[2]};
            Detail::BuildPath(path, start, slot.relative);
            const Vector3 change = path.points.back() - start;
            for (int i = 0; i < 3; ++i) slot.change[i] = change[i];
        }
    }
    RunCallback(index, &Detail::TweenCallbacks::onStart);
    return slot.alive;
}

void TweenEngine::LayOut(std::uint32_t index) {
    TweenSlot& sequence = _slots[index];
    Detail::SequenceData& data = _sequences[sequence.data];
    if (data.laidOut) return;
    data.laidOut = true;
    data.order.clear();
    double end = 0;
    double lastStart = 0;
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        SequenceItem& item = data.items[i];
        if (item.kind == SequenceItem::Kind::Interval) {
            end += item.at;
            continue;
        }
        if (item.kind == SequenceItem::Kind::PrependInterval) {
            for (std::uint32_t earlier : data.order) data.items[earlier].start += item.at;
            end += item.at;
            lastStart += item.at;
            continue;
        }
        item.start = item.place == SequenceItem::Place::Append ? end
                     : item.place == SequenceItem::Place::Join ? lastStart
                                                               : std::max(0.f, item.at);
        if (item.place != SequenceItem::Place::Join) lastStart = item.start;
        item.span = 0;
        if (item.kind == SequenceItem::Kind::Tween) {
            TweenSlot& child = _slots[item.tween];
            if (child.loops < 0) child.loops = 1;  // an endless child would hide everything after it
            if (sequence.relative) child.relative = true;
            if (child.IsSequence()) LayOut(item.tween);
            item.span = child.delay + TotalTime(child);
        }
        end = std::max(end, item.start + item.span);
        // Insertion keeps items of equal start in the order they were added.
        std::size_t at = data.order.size();
        data.order.push_back(static_cast<std::uint32_t>(i));
        while (at > 0 && data.items[data.order[at - 1]].start > item.start) {
            std::swap(data.order[at - 1], data.order[at]);
            --at;
        }
    }
    data.duration = end;
}

void TweenEngine::Render(std::uint32_t index, double position, int shiftLoops) {
    TweenSlot& slot = _slots[index];
    if (!TargetAlive(slot)) {
        End(index, EndMode::Silent);
        return;
    }
    if (slot.IsSequence()) {
        RenderSequence(index, position, shiftLoops);
    } else {
        RenderValue(slot, position, shiftLoops);
    }
    if (slot.alive) RunCallback(index, &Detail::TweenCallbacks::onUpdate);
}

// Inlined into Advance: the value path is the pass's common case.
[[gnu::always_inline]] inline void TweenEngine::RenderValue(TweenSlot& slot, double position, int shiftLoops) {
    const LoopPoint at = LocateValue(slot, position);
    slot.position = position;
    slot.loop = at.loop;
    if (slot.property == nullptr) return;
    const double t = Backward(slot, at.loop) ? 1.0 - at.fraction : at.fraction;
    const float progress =
        EvaluateEase(slot.ease == Ease::Unset ? _defaultEase : slot.ease, static_cast<float>(t));
    // All lanes at once: those past the property's width hold zeros and are not written.
    float value[kMaxValueWidth];
    for (int i = 0; i < kMaxValueWidth; ++i) value[i] = slot.start[i] + slot.change[i] * progress;
    const bool lerp = slot.shape == Shape::Lerp || slot.shape == Shape::ShortestAngle;
    if (!lerp || slot.loopType == LoopType::Incremental || shiftLoops != 0 || slot.snapping) {
        AdjustValue(slot, progress, at.loop, shiftLoops, value);
    }
    try {
        slot.property->write(slot.object, slot.key, value);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void TweenEngine::AdjustValue(const TweenSlot& slot, float progress, int loop, int shiftLoops, float* value) {
    const int width = slot.width();
    if (slot.shape == Shape::Path) {
        const Vector3 point = Detail::EvaluatePath(_paths[slot.data], progress);
        for (int i = 0; i < 3; ++i) value[i] = point[i];
    } else if (slot.shape == Shape::Jump) {
        // Parabolic hops: each rises to `power` above the straight line and lands on it.
        const float jumps = static_cast<float>(std::max(1, slot.jumps));
        const float phase = std::clamp(progress, 0.f, 1.f) * jumps;
        const float within = phase >= jumps ? 0.f : phase - std::floor(phase);
        value[1] += slot.power * 4.f * within * (1.f - within);
    }
    const bool incremental = slot.loopType == LoopType::Incremental;
    if (!incremental && shiftLoops == 0 && !slot.snapping) return;
    const float steps = incremental ? static_cast<float>(loop) : 0.f;
    for (int i = 0; i < width; ++i) {
        value[i] += steps * slot.change[i] + static_cast<float>(shiftLoops) * slot.shift[i];
        if (slot.snapping) value[i] = std::round(value[i]);
    }
}

void TweenEngine::RenderSequence(std::uint32_t index, double position, int shiftLoops) {
    TweenSlot& slot = _slots[index];
    Detail::SequenceData& data = _sequences[slot.data];
    const double length = data.duration;
    const LoopPoint at = Locate(position, length, FiniteLoops(slot));
    const bool incremental = slot.loopType == LoopType::Incremental;
    auto shiftFor = [&](int loop) { return shiftLoops + (incremental ? loop : 0); };
    if (at.loop - slot.loop > kMaxLoopsPerRender) slot.loop = at.loop - 1;
    while (slot.alive && slot.loop < at.loop) {
        DriveItems(index, Backward(slot, slot.loop) ? 0.0 : length, shiftFor(slot.loop), true);
        if (!slot.alive) return;
        if (slot.loop == 0 && incremental) TakeIncrementalShift(index);
        ++slot.loop;
        if (slot.loopType == LoopType::Yoyo) continue;
        // Restart and incremental loops rewind every item (latest first) before playing again.
        DriveItems(index, 0.0, shiftFor(slot.loop), false);
        data.lastTime = -1;
    }
    if (!slot.alive) return;
    slot.loop = at.loop;
    slot.position = position;
    const double t = Backward(slot, at.loop) ? 1.0 - at.fraction : at.fraction;
    const float eased =
        EvaluateEase(slot.ease == Ease::Unset ? _defaultEase : slot.ease, static_cast<float>(t));
    DriveItems(index, length * eased, shiftFor(at.loop), true);
}

void TweenEngine::DriveItems(std::uint32_t index, double time, int shiftLoops, bool fireCallbacks) {
    TweenSlot& slot = _slots[index];
    Detail::SequenceData& data = _sequences[slot.data];
    const double previous = data.lastTime;
    const bool forward = time >= previous;
    const std::size_t count = data.order.size();
    for (std::size_t k = 0; k < count && slot.alive; ++k) {
        SequenceItem& item = data.items[data.order[forward ? k : count - 1 - k]];
        if (item.kind == SequenceItem::Kind::Callback) {
            const bool crossed = forward ? previous < item.start && item.start <= time
                                         : time <= item.start && item.start < previous;
            if (fireCallbacks && crossed && item.callback) {
                try {
                    item.callback();
                } catch (...) {
                    Log::Exception(std::current_exception());
                }
            }
            continue;
        }
        const TweenSlot& child = _slots[item.tween];
        if (!child.alive) continue;
        const double childTime = std::clamp(time - item.start, 0.0, item.span);
        if (child.started ? childTime != item.lastTime : time >= item.start) {
            item.lastTime = childTime;
            RenderChild(item.tween, childTime, shiftLoops);
        }
    }
    data.lastTime = time;
}

void TweenEngine::RenderChild(std::uint32_t index, double time, int shiftLoops) {
    TweenSlot& child = _slots[index];
    if (child.killAtNextUpdate) {
        End(index, EndMode::Killed);
        return;
    }
    if (!child.started) {
        if (time + kTimeSlack < child.delay) return;
        if (!StartSlot(index)) return;
    }
    const double total = TotalTime(child);
    const bool wasAtEnd = child.position >= total;
    double position = std::max(0.0, time - child.delay);
    if (position >= total - kTimeSlack) position = total;
    Render(index, position, shiftLoops);
    if (child.alive && position >= total && !wasAtEnd)
        RunCallback(index, &Detail::TweenCallbacks::onComplete);
}

template <class Visit>
void TweenEngine::ForEachNestedTween(std::uint32_t sequence, const Visit& visit) {
    for (const SequenceItem& item : _sequences[_slots[sequence].data].items) {
        if (item.kind != SequenceItem::Kind::Tween) continue;
        if (_slots[item.tween].IsSequence()) {
            ForEachNestedTween(item.tween, visit);
        } else {
            visit(_slots[item.tween]);
        }
    }
}

void TweenEngine::TakeIncrementalShift(std::uint32_t sequence) {
    // Each loop moves every animated property on by its net change over one loop: the sum of the
    // changes of the tweens that animate it.
    ForEachNestedTween(sequence, [&](TweenSlot& tween) {
        std::fill(std::begin(tween.shift), std::end(tween.shift), 0.f);
        ForEachNestedTween(sequence, [&](const TweenSlot& other) {
            if (other.property != tween.property || other.object != tween.object || other.key != tween.key)
                return;
            for (int i = 0; i < tween.width(); ++i) tween.shift[i] += other.change[i];
        });
    });
}

}  // namespace Engine::Tween
