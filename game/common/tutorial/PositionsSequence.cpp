/*
 * Maintains the ordered list of transforms that makes up one path, either by appending a newly
 * created child or by rebuilding the list from the hierarchy.
 */
#include "game/common/tutorial/PositionsSequence.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Tutorial::Hint {

void PositionsSequence::Reflect(Engine::TypeBuilder<PositionsSequence>& t) {
    t.Field("_sequence", &PositionsSequence::_sequence)
        .Method("CreatePoint", &PositionsSequence::CreatePoint)
        .Method("CacheChildsPositions", &PositionsSequence::CacheChildsPositions);
}

void PositionsSequence::CreatePoint() {
    // Named before the entry is added, hence the + 1: a path of two points gains "Point (3)".
    const std::string name = "Point (" + std::to_string(_sequence.size() + 1) + ")";
    _sequence.emplace_back(&Engine::GameObject::Create(name, &transform())->transform());
}

void PositionsSequence::CacheChildsPositions() {
    // Cleared first so that a repeated call does not list the points twice.
    _sequence.clear();
    for (Engine::Transform* below : gameObject().GetComponentsInChildren<Engine::Transform>()) {
        // The search also returns this object's own transform, which is the parent of the points
        // and not one of them.
        if (below != &transform()) _sequence.emplace_back(below);
    }
}

}  // namespace Curova::Tutorial::Hint
