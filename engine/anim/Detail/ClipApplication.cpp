/*
 * Applies one curve of a clip to an object, and delivers one clip event to the object's
 * components. ApplyCurve reads the property's current value, moves it towards the curve's value
 * and writes it back, so at partial weights the result depends on the calls made before it.
 * SendAnimationEvent finds methods by name in the type registry, and ArgumentFor then picks the
 * event field whose C++ type matches the method's parameter.
 */
#include "engine/anim/Detail/ClipApplication.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Animation::Detail {
namespace {

// The event's parameter in the form `method` takes, or null when it takes none of the three kinds.
const void* ArgumentFor(const MethodInfo& method, const AnimationEvent& event, bool& callable) {
    callable = method.secondArgType == typeid(void);  // an animation event has one parameter
    if (!callable) return nullptr;
    // Null with `callable` left true means the method takes nothing and is still called; null with
    // false means this overload does not fit.
    if (method.argType == typeid(void)) return nullptr;
    // The pointers lead into `event` and lose their type here, so only an exact type match will
    // do: a method taking a double is not callable.
    if (method.argType == typeid(int)) return &event.intParameter;
    if (method.argType == typeid(float)) return &event.floatParameter;
    if (method.argType == typeid(std::string)) return &event.stringParameter;
    callable = false;
    return nullptr;
}

// Moves channel `channel` of a vector or colour property `weight` of the way to `value`.
template <class Value, class Get, class Set, class Blend>
void BlendChannel(const Get& get, const Set& set, int channel, float value, const Blend& blend) {
    // `set` takes the whole value, so the other channels are read first and written back with the
    // changed one.
    Value current = get();
    current[channel] = blend(current[channel], value);
    set(current);
}

}  // namespace

void ApplyCurve(Transform& target, SpriteRenderer* renderer, const CurveBinding& binding, float time, float weight) {
    const CurveProperty property = binding.property;
    // A sprite comes from SpriteAt rather than the float curve and cannot be blended, so it is
    // dealt with before the curve is evaluated.
    if (property == CurveProperty::Sprite) {
        if (renderer != nullptr && weight >= 0.5f) renderer->SetSprite(binding.SpriteAt(time));
        return;
    }
    const float value = binding.curve.Evaluate(time);
    // From 2 towards 10 at weight 0.25 gives 2 + 8 * 0.25 = 4.
    const auto linear = [weight](float from, float to) { return from + (to - from) * weight; };
    // At full weight the curve's angle is passed on exactly as it is, without going through
    // LerpAngle.
    const auto angular = [weight](float from, float to) { return weight >= 1.f ? to : Mathf::LerpAngle(from, to, weight); };
    // Needs the enumerators of a group to be consecutive and in channel order: PositionY -
    // PositionX is 1, the index of y. Reordering CurveProperty would drive the wrong channel.
    const auto offset = [property](CurveProperty first) { return static_cast<int>(property) - static_cast<int>(first); };
    switch (property) {
        case CurveProperty::PositionX:
        case CurveProperty::PositionY:
        case CurveProperty::PositionZ:
            BlendChannel<Vector3>([&] { return target.localPosition(); }, [&](Vector3 v) { target.SetLocalPosition(v); },
                                  offset(CurveProperty::PositionX), value, linear);
            break;
        case CurveProperty::RotationX:
        case CurveProperty::RotationY:
        case CurveProperty::RotationZ:
            BlendChannel<Vector3>([&] { return target.localEulerAngles(); }, [&](Vector3 v) { target.SetLocalEulerAngles(v); },
                                  offset(CurveProperty::RotationX), value, angular);
            break;
        case CurveProperty::ScaleX:
        case CurveProperty::ScaleY:
        case CurveProperty::ScaleZ:
            BlendChannel<Vector3>([&] { return target.localScale(); }, [&](Vector3 v) { target.SetLocalScale(v); },
                                  offset(CurveProperty::ScaleX), value, linear);
            break;
        case CurveProperty::Active:
            // Two separate thresholds: the weight decides whether the curve acts at all, the value
            // which state it sets. A value of exactly 0.5 deactivates the object.
            if (weight >= 0.5f) target.gameObject().SetActive(value > 0.5f);
            break;
        case CurveProperty::ColorR:
        case CurveProperty::ColorG:
        case CurveProperty::ColorB:
        case CurveProperty::ColorA:
            if (renderer == nullptr) break;
            BlendChannel<Color>([&] { return renderer->color(); }, [&](Color c) { renderer->SetColor(c); },
                                offset(CurveProperty::ColorR), value, linear);
            break;
        case CurveProperty::Sprite: break;
    }
}

int SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    // A method may add or remove components: walk handles taken before the first call.
    std::vector<Ref<Component>> components;
    // Components added by one of the calls are not in this list and do not get this event.
    for (const auto& component : target.components()) components.emplace_back(component.get());
    int called = 0;
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr) continue;
        const TypeInfo* info = registry.FindDynamic(*component);
        if (info == nullptr) continue;
        for (const MethodInfo* method : registry.FindMethods(*info, event.functionName)) {
            bool callable = false;
            const void* argument = ArgumentFor(*method, event, callable);
            if (!callable) continue;
            method->invoke(*component, argument, nullptr);
            ++called;
            // One call per component at most: with overloads for int and float, the one
            // FindMethods lists first wins.
            break;
        }
    }
    return called;
}

}  // namespace Engine::Animation::Detail
