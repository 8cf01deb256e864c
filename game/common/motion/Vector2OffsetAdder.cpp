/*
 * Shifts an object's world position by a fixed 2D offset; the GameObject overload passes the
 * object's transform to the other one. Null targets are ignored.
 */
#include "game/common/motion/Vector2OffsetAdder.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void Vector2OffsetAdder::Reflect(Engine::TypeBuilder<Vector2OffsetAdder>& t) {
    // The casts choose between the two overloads, whose bare name would be ambiguous.
    t.Field("_offset", &Vector2OffsetAdder::_offset)
        .Method("AddOffset", static_cast<void (Vector2OffsetAdder::*)(Engine::Transform*)>(&Vector2OffsetAdder::AddOffset))
        .Method("AddOffset", static_cast<void (Vector2OffsetAdder::*)(Engine::GameObject*)>(&Vector2OffsetAdder::AddOffset));
}

void Vector2OffsetAdder::AddOffset(Engine::Transform* target) {
    if (target == nullptr) return;
    const Engine::Vector3 position = target->position();
    // Offsets add up over calls: from (1, 2, 5), an offset of (3, 4) gives (4, 6, 0), then (7, 10,
    // 0).
    target->SetPosition({position.x + _offset.x, position.y + _offset.y, 0});
}

void Vector2OffsetAdder::AddOffset(Engine::GameObject* target) {
    if (target != nullptr) AddOffset(&target->transform());
}

}  // namespace Curova::Common
