#pragma once

#include <functional>

#include "engine/tween/Tweener.h"

namespace Engine::Tween {

// A tween made of tweens, intervals and callbacks laid out on one timeline; it plays them by
// setting their time, so its ease and loops apply to the whole (its ease is Linear unless set). Build it in
// the frame it is made (it lays out its items when it starts, and takes none after that); a tween added to it
// must be fresh and is then played only by the sequence. Killing the sequence kills its
// tweens; a tween in it whose target is destroyed drops out silently and the rest plays on.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(Detail::TweenId id) : TweenHandle(id) {}
    operator Tweener() const { return Tweener(_id); }

    // At the current end of the sequence.
    Sequence& Append(const Tweener& tween);
    // Together with the item last appended or inserted (at its start time).
    Sequence& Join(const Tweener& tween);
    // At `seconds` from the sequence's start, beside whatever plays then.
    Sequence& Insert(float seconds, const Tweener& tween);
    // Empty time at the end.
    Sequence& AppendInterval(float seconds);
    // Empty time at the start: everything added so far moves later.
    Sequence& PrependInterval(float seconds);
    // A call when the play reaches the current end (in either direction of a yoyo loop).
    Sequence& AppendCallback(std::function<void()> callback);

private:
    Sequence& Add(Detail::SequenceItem item);
    Sequence& AddTween(const Tweener& tween, Detail::SequenceItem::Place place, float at);
};

}  // namespace Engine::Tween
