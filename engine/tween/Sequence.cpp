/*
 * Turns the building calls of a sequence into items for the tween engine, which owns the timeline
 * and does the layout. Each call fills in an item's kind, place and time, and passes it through
 * Add.
 */
#include "engine/tween/Sequence.h"

namespace Engine::Tween {

using Item = Detail::SequenceItem;

Sequence& Sequence::Add(Item item) {
    // Generation 0 marks a default-made handle, which has no sequence behind it; calls on it do
    // nothing and can still be chained.
    if (_id.generation != 0) TweenEngine::Current().AddItem(_id, std::move(item));
    return *this;
}

namespace {
Item TweenItem(const Tweener& tween, Item::Place place, float at = 0) {
    Item item;
    item.kind = Item::Kind::Tween;
    item.place = place;
    item.tween = tween.id().index;
    item.at = at;
    return item;
}
Item TimeItem(Item::Kind kind, float seconds) {
    Item item;
    item.kind = kind;
    // A negative or NaN length becomes 0.
    item.at = seconds > 0.f ? seconds : 0.f;
    return item;
}
}  // namespace

Sequence& Sequence::Append(const Tweener& tween) {
    return AddTween(tween, Item::Place::Append, 0);
}
Sequence& Sequence::Join(const Tweener& tween) {
    return AddTween(tween, Item::Place::Join, 0);
}
Sequence& Sequence::Insert(float seconds, const Tweener& tween) {
    return AddTween(tween, Item::Place::At, seconds);
}
Sequence& Sequence::AppendInterval(float seconds) {
    return Add(TimeItem(Item::Kind::Interval, seconds));
}
Sequence& Sequence::PrependInterval(float seconds) {
    return Add(TimeItem(Item::Kind::PrependInterval, seconds));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Item item;
    item.kind = Item::Kind::Callback;
    item.callback = std::move(callback);
    return Add(std::move(item));
}

// The item keeps just the slot index, without the generation, so the handle has to be checked
// here: a stale one could name a later tween in the same slot.
Sequence& Sequence::AddTween(const Tweener& tween, Item::Place place, float at) {
    // A handle that is no longer valid adds nothing.
    if (TweenEngine::Current().Find(tween.id()) == nullptr) return *this;
    return Add(TweenItem(tween, place, at));
}

}  // namespace Engine::Tween
