/*
 * Turns transforms to one configured rotation and can restore the angles they had on waking.
 * Reading and writing both go through AnglesOf and SetAngles, so the saved and restored angles are
 * in the same space, local or world.
 */
#include "game/common/motion/RotationSetter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void RotationSetter::Reflect(Engine::TypeBuilder<RotationSetter>& t) {
    // The casts pick one overload each, since the bare name SetRotation is ambiguous; all three
    // are reflected under that single name.
    t.Field("_targetRotation", &RotationSetter::_targetRotation)
        .Field("_isLocal", &RotationSetter::_isLocal)
        .Field("_selfTransforms", &RotationSetter::_selfTransforms)
        .Method("SetRotation", static_cast<void (RotationSetter::*)(Engine::Transform*)>(&RotationSetter::SetRotation))
        .Method("SetRotation", static_cast<void (RotationSetter::*)(Engine::GameObject*)>(&RotationSetter::SetRotation))
        .Method("SetRotation", static_cast<void (RotationSetter::*)()>(&RotationSetter::SetRotation))
        .Method("ResetToDefault", &RotationSetter::ResetToDefault);
}

void RotationSetter::Awake() {
    _initialRotations.clear();
    _initialRotations.reserve(5);
    // A missing transform still gets an entry, zero, so that index i means the same object in both
    // lists.
    for (const auto& self : _selfTransforms) {
        _initialRotations.push_back(self ? AnglesOf(*self) : Engine::Vector3::zero);
    }
}

void RotationSetter::SetRotation(Engine::Transform* target) {
    if (target != nullptr) SetAngles(*target, _targetRotation);
}

void RotationSetter::SetRotation(Engine::GameObject* target) {
    if (target != nullptr) SetAngles(target->transform(), _targetRotation);
}

void RotationSetter::SetRotation() {
    for (const auto& self : _selfTransforms) SetRotation(self.Get());
}

void RotationSetter::ResetToDefault() {
    // Bounded by both lists, because before Awake there are no saved angles and the loop must then
    // do nothing. Transforms that are gone are skipped.
    for (std::size_t i = 0; i < _selfTransforms.size() && i < _initialRotations.size(); ++i) {
        if (Engine::Transform* self = _selfTransforms[i].Get()) SetAngles(*self, _initialRotations[i]);
    }
}

Engine::Vector3 RotationSetter::AnglesOf(const Engine::Transform& target) const {
    return _isLocal ? target.localEulerAngles() : target.eulerAngles();
}

void RotationSetter::SetAngles(Engine::Transform& target, Engine::Vector3 angles) const {
    if (_isLocal) {
        target.SetLocalEulerAngles(angles);
    } else {
        target.SetEulerAngles(angles);
    }
}

}  // namespace Curova::Common
