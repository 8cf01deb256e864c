/*
 * Creates tweens in the current TweenEngine and forwards the kill calls to it. Both creation
 * functions go through NewSlot, which sets the property and end value, and then fill in what
 * differs: an accessor tween points its slot at a pair of stored functions, a property tween at
 * the caller's object.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Object.h"
#include "engine/tween/Detail/PropertyTween.h"

namespace Engine::Tween {

namespace Detail {
namespace {

// Makes a pair of user functions look like an ordinary property, with the TweenAccessors passed as
// the object. The lambdas capture nothing, and the integer key is ignored.
template <int Width>
constexpr TweenProperty kAccessorProperty{
    Width, [](void* object, int, float* out) { static_cast<TweenAccessors*>(object)->get(out); },
    [](void* object, int, const float* value) { static_cast<TweenAccessors*>(object)->set(value); }};

const TweenProperty* AccessorProperty(int width) {
    static constexpr const TweenProperty* kByWidth[] = {&kAccessorProperty<1>, &kAccessorProperty<2>,
                                                        &kAccessorProperty<3>, &kAccessorProperty<4>};
    // Width 3 selects index 2. The clamp keeps the index inside the table, which needs an entry
    // for each width up to kMaxValueWidth.
    return kByWidth[std::clamp(width, 1, kMaxValueWidth) - 1];
}

TweenSlot& NewSlot(TweenEngine& engine, const TweenProperty& property, const float* end, float duration,
                   Shape shape, TweenId& id) {
    id = engine.Create(shape, duration);
    TweenSlot& slot = *engine.Find(id);
    slot.property = &property;
    // Reads property.width floats, so the caller's buffer must hold at least that many.
    std::copy(end, end + property.width, slot.end);
    return slot;
}

}  // namespace

Tweener CreateAccessorTween(int width, std::function<void(float*)> get, std::function<void(const float*)> set,
                            const float* end, float duration) {
    TweenEngine& engine = TweenEngine::Current();
    TweenId id;
    TweenSlot& slot = NewSlot(engine, *AccessorProperty(width), end, duration, Shape::Lerp, id);
    TweenAccessors& accessors = engine.AccessorsOf(slot);
    accessors.get = std::move(get);
    accessors.set = std::move(set);
    // The slot points at the accessors themselves, so they must stay at this address while the
    // tween uses them.
    slot.object = &accessors;
    return Tweener(id);
}

TweenId CreatePropertyTween(const Object& target, void* object, const TweenProperty& property,
                            const float* end, float duration, Shape shape, int key) {
    // Guards the copy into slot.end made by NewSlot, so it has to come first.
    assert(property.width >= 1 && property.width <= kMaxValueWidth && "a tween property has 1 to 4 floats");
    TweenId id;
    TweenSlot& slot = NewSlot(TweenEngine::Current(), property, end, duration, shape, id);
    slot.object = object;
    slot.target = target.handle();
    slot.key = key;
    return id;
}

}  // namespace Detail

Sequence NewSequence() {
    // A sequence begins with a duration of 0 and gets no property, object or target here.
    return Sequence(TweenEngine::Current().Create(Detail::Shape::Sequence, 0.f));
}

int Kill(const Object& target, bool complete) {
    return TweenEngine::Current().Kill(target, complete);
}

int KillAll(bool complete) {
    return TweenEngine::Current().KillAll(complete);
}

}  // namespace Engine::Tween
