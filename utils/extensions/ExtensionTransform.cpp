#include "utils/extensions/ExtensionTransform.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"

namespace Utils::Extensions {

using Engine::Transform;
using Engine::Vector3;

namespace {

template <class Change>
void ChangePosition(Transform& transform, Change change) {
    Vector3 position = transform.position();
    change(position);
    transform.SetPosition(position);
}

template <class Change>
void ChangeLocalPosition(Transform& transform, Change change) {
    Vector3 position = transform.localPosition();
    change(position);
    transform.SetLocalPosition(position);
}

}  // namespace

void ExtensionTransform::SetPositionX(Transform& transform, float x) {
    ChangePosition(transform, [x](Vector3& p) { p.x = x; });
}
void ExtensionTransform::SetPositionY(Transform& transform, float y) {
    ChangePosition(transform, [y](Vector3& p) { p.y = y; });
}
void ExtensionTransform::SetPositionZ(Transform& transform, float z) {
    ChangePosition(transform, [z](Vector3& p) { p.z = z; });
}
void ExtensionTransform::SetPositionXY(Transform& transform, float x, float y) {
    ChangePosition(transform, [x, y](Vector3& p) { p.x = x, p.y = y; });
}
void ExtensionTransform::SetPositionXY(Transform& transform, Vector3 from) { SetPositionXY(transform, from.x, from.y); }
void ExtensionTransform::SetPositionXYZ(Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}

void ExtensionTransform::SetLocalPositionX(Transform& transform, float x) {
    ChangeLocalPosition(transform, [x](Vector3& p) { p.x = x; });
}
void ExtensionTransform::SetLocalPositionY(Transform& transform, float y) {
    ChangeLocalPosition(transform, [y](Vector3& p) { p.y = y; });
}
void ExtensionTransform::SetLocalPositionZ(Transform& transform, float z) {
    ChangeLocalPosition(transform, [z](Vector3& p) { p.z = z; });
}
void ExtensionTransform::SetLocalPositionXY(Transform& transform, float x, float y) {
    ChangeLocalPosition(transform, [x, y](Vector3& p) { p.x = x, p.y = y; });
}
void ExtensionTransform::SetLocalPositionXY(Transform& transform, Engine::Vector2 value) {
    SetLocalPositionXY(transform, value.x, value.y);
}
void ExtensionTransform::SetLocalPositionXYZ(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition({x, y, z});
}
void ExtensionTransform::SetLocalPositionXYZ(Transform& transform, Vector3 from) { transform.SetLocalPosition(from); }

void ExtensionTransform::SetAngleZ(Transform& transform, float z) {
    const Vector3 angles = transform.eulerAngles();
    transform.SetEulerAngles({angles.x, angles.y, z});
}
void ExtensionTransform::SetRotationZ(Transform& transform, float z) { SetAngleZ(transform, z); }
void ExtensionTransform::SetRotationXYZ(Transform& transform, Vector3 from) { transform.SetEulerAngles(from); }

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
