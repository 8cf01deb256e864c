/*
 * Grants places first come, first served: Initialize loads the fixed shapes, and each later query
 * is compared with every recorded place.
 */
#include "gameplay/spawner/OccupiedPlacesChecker.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule::PlacedObjects {

void OccupiedPlacesChecker::Reflect(Engine::TypeBuilder<OccupiedPlacesChecker>& t) {
    t.Base<IPlaceChecker>()
        .Field("_objectShapeBounds", &OccupiedPlacesChecker::_objectShapeBounds)
        .Method("Initialize", &OccupiedPlacesChecker::Initialize);
}

void OccupiedPlacesChecker::Initialize() {
    _shapeBorderPositionValues.clear();
    // Only sets capacity aside; the list may grow past 10.
    _shapeBorderPositionValues.reserve(10);
    for (const auto& bounds : _objectShapeBounds) {
        if (!bounds) {
            Engine::Log::Warning("[OccupiedPlacesChecker] '" + gameObject().name() + "' lists an object without shape bounds", this);
            continue;
        }
        _shapeBorderPositionValues.push_back(bounds->GetValue());
    }
}

bool OccupiedPlacesChecker::CanPlacedObjectToPosition(RenderingModule::Shapes::ShapeBorderPositionValues candidate) {
    for (const auto& occupied : _shapeBorderPositionValues) {
        // With an occupied Offset of 2, a distance of 2 passes and 1.5 is refused. The negated
        // form also refuses a NaN distance.
        if (!(occupied.Offset() <= Engine::Vector2::Distance(candidate.Center(), occupied.Center()))) return false;
    }
    // The query changes state: asking again for the same centre is refused when the granted Offset
    // is above 0.
    _shapeBorderPositionValues.push_back(candidate);
    return true;
}

}  // namespace CoreFramework::SpawnerModule::PlacedObjects
