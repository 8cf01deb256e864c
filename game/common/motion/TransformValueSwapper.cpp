/*
 * Negates chosen axes of one local transform value and can put the noted value back. Swapping
 * reads the value, keeps it in _cachedVector and writes the mirrored copy; resetting writes the
 * kept one. Read and Write switch on the same value type, so what is noted goes back to the
 * property it came from as long as that type is unchanged.
 */
#include "game/common/motion/TransformValueSwapper.h"

#include <stdexcept>
#include <string>

#include "engine/data/TypeBuilder.h"

namespace Common {
namespace {

// The axes a flag set names; any value that is not a combination of them names none.
Engine::Vector3 Negated(Engine::Vector3 value, Vector3CoordsType coords) {
    const int flags = static_cast<int>(coords);
    // All is -1, which the range check below would turn away, so it is handled first.
    if (coords == Vector3CoordsType::All) return {-value.x, -value.y, -value.z};
    if (flags < 1 || flags > 6) return value;
    // Each axis has its own bit: with 5 (1 + 4) the value (2, 3, 4) becomes (-2, 3, -4).
    return {(flags & 1) != 0 ? -value.x : value.x, (flags & 2) != 0 ? -value.y : value.y,
            (flags & 4) != 0 ? -value.z : value.z};
}

[[noreturn]] void ThrowUnknown(TransformValueType type) {
    throw std::out_of_range("_transformValueToSwap: unknown value type " + std::to_string(static_cast<int>(type)));
}

}  // namespace

void TransformValueSwapper::Reflect(Engine::TypeBuilder<TransformValueSwapper>& t) {
    t.Field("_transformValueToSwap", &TransformValueSwapper::_transformValueToSwap)
        .Field("_coordsToSwap", &TransformValueSwapper::_coordsToSwap)
        .Field("_targetTransform", &TransformValueSwapper::_targetTransform)
        .Method("SwapTransformValue", &TransformValueSwapper::SwapTransformValue)
        .Method("ResetValueToDefault", &TransformValueSwapper::ResetValueToDefault);
}

void TransformValueSwapper::SwapTransformValue() {
    Engine::Transform* target = _targetTransform.Get();
    if (target == nullptr) return;
    // Noted anew on each call, before the write: with x at 2, a first call notes 2 and writes -2,
    // a second notes -2 and writes 2.
    _cachedVector = Read(*target);
    Write(*target, Negated(_cachedVector, _coordsToSwap));
}

// Relies on an earlier SwapTransformValue, which is what fills _cachedVector.
void TransformValueSwapper::ResetValueToDefault() {
    if (Engine::Transform* target = _targetTransform.Get()) Write(*target, _cachedVector);
}

Engine::Vector3 TransformValueSwapper::Read(const Engine::Transform& target) const {
    switch (_transformValueToSwap) {
        case TransformValueType::Position: return target.localPosition();
        case TransformValueType::Rotation: return target.localEulerAngles();
        case TransformValueType::Scale: return target.localScale();
    }
    ThrowUnknown(_transformValueToSwap);
}

void TransformValueSwapper::Write(Engine::Transform& target, Engine::Vector3 value) const {
    switch (_transformValueToSwap) {
        case TransformValueType::Position: target.SetLocalPosition(value); return;
        case TransformValueType::Rotation: target.SetLocalEulerAngles(value); return;
        case TransformValueType::Scale: target.SetLocalScale(value); return;
    }
    ThrowUnknown(_transformValueToSwap);
}

}  // namespace Common
