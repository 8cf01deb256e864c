#pragma once

#include "engine/tween/TweenProperty.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class Object;
}

namespace Engine::Tween::Detail {

// A tween of `property` on `object`, which is `target` seen as the class the property casts to
// (pass `static_cast<Transform*>(&transform)`, not a pointer to a derived class). The tween dies
// with `target`. Shortcuts of other libraries (renderers, images, materials) are made with it.
TweenId CreatePropertyTween(const Object& target, void* object, const TweenProperty& property,
                            const float* end, float duration, Shape shape = Shape::Lerp, int key = 0);

template <class V>
Tweener PropertyTween(const Object& target, void* object, const TweenProperty& property, V end,
                      float duration, bool snapping = false) {
    float packed[kMaxValueWidth] = {};
    ValueTraits<V>::Pack(end, packed);
    return Tweener(CreatePropertyTween(target, object, property, packed, duration)).SetSnapping(snapping);
}

}  // namespace Engine::Tween::Detail
