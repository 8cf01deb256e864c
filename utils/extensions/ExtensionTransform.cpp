#include "utils/extensions/ExtensionTransform.h"

#include <cassert>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"

namespace Utils::Extensions {

using Engine::Transform;
using Engine::Vector3;

namespace {

struct Space {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
constexpr Space kWorld{&Transform::position, &Transform::SetPosition};
constexpr Space kLocal{&Transform::localPosition, &Transform::SetLocalPosition};

// Replaces the components of the position in `space` that `x`, `y` and `z` give.
void Replace(Transform& transform, Space space, std::optional<float> x, std::optional<float> y,
             std::optional<float> z = std::nullopt) {
    Vector3 position = (transform.*space.get)();
    position.x = x.value_or(position.x);
    position.y = y.value_or(position.y);
    position.z = z.value_or(position.z);
    (transform.*space.set)(position);
}

}  // namespace

void ExtensionTransform::SetPositionX(Transform& transform, float x) {
    Replace(transform, kWorld, x, {});
}
void ExtensionTransform::SetPositionY(Transform& transform, float y) {
    Replace(transform, kWorld, {}, y);
}
void ExtensionTransform::SetPositionZ(Transform& transform, float z) {
    Replace(transform, kWorld, {}, {}, z);
}
void ExtensionTransform::SetPositionXY(Transform& transform, float x, float y) {
    Replace(transform, kWorld, x, y);
}
void ExtensionTransform::SetPositionXY(Transform& transform, Vector3 from) {
    Replace(transform, kWorld, from.x, from.y);
}
void ExtensionTransform::SetPositionXYZ(Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}

void ExtensionTransform::SetLocalPositionX(Transform& transform, float x) {
    Replace(transform, kLocal, x, {});
}
void ExtensionTransform::SetLocalPositionY(Transform& transform, float y) {
    Replace(transform, kLocal, {}, y);
}
void ExtensionTransform::SetLocalPositionZ(Transform& transform, float z) {
    Replace(transform, kLocal, {}, {}, z);
}
void ExtensionTransform::SetLocalPositionXY(Transform& transform, float x, float y) {
    Replace(transform, kLocal, x, y);
}
void ExtensionTransform::SetLocalPositionXY(Transform& transform, Engine::Vector2 value) {
    Replace(transform, kLocal, value.x, value.y);
}
void ExtensionTransform::SetLocalPositionXYZ(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition({x, y, z});
}
void ExtensionTransform::SetLocalPositionXYZ(Transform& transform, Vector3 from) {
    transform.SetLocalPosition(from);
}

void ExtensionTransform::SetAngleZ(Transform& transform, float z) {
    const Vector3 angles = transform.eulerAngles();
    transform.SetEulerAngles({angles.x, angles.y, z});
}
void ExtensionTransform::SetRotationZ(Transform& transform, float z) {
    SetAngleZ(transform, z);
}
void ExtensionTransform::SetRotationXYZ(Transform& transform, Vector3 from) {
    transform.SetEulerAngles(from);
}

Engine::GameObject& ExtensionTransform::GetLastChildObject(Transform& transform) {
    assert(transform.childCount() > 0 && "GetLastChildObject: the transform has no child");
    return transform.GetChild(transform.childCount() - 1)->gameObject();
}

void ExtensionTransform::AddChildrenOf(Transform& target, const Transform& source, bool enable) {
    assert(&target != &source && "AddChildrenOf: copying a transform's children into itself");
    const int count = source.childCount();  // copies added to `target` never change `source`
    for (int i = 0; i < count; ++i) {
        const Transform& child = *source.GetChild(i);
        Engine::GameObject* copy = Engine::Instantiate(child.gameObject(), &target);
        if (copy == nullptr) continue;
        copy->transform().SetLocalPosition(child.localPosition());
        copy->transform().SetLocalRotation(child.localRotation());
        copy->transform().SetLocalScale(child.localScale());
        if (enable) copy->SetActive(true);
    }
}

}  // namespace Utils::Extensions
