/*
 * Places an object by trial: a position configurator moves it, its shape is measured again, and a
 * checker accepts or refuses the spot. The first accepted spot ends the search without any signal,
 * while a search without success hands the object to an event.
 */
#include "gameplay/spawner/PlacedObjectsToFreePosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/rendering/IObjectShapeBounds.h"

namespace CoreFramework::SpawnerModule::PlacedObjects {

void PlacedObjectsToFreePosition::Reflect(Engine::TypeBuilder<PlacedObjectsToFreePosition>& t) {
    t.Field("_positionCount", &PlacedObjectsToFreePosition::_positionCount)
        .Field("_occupiedPlacesChecker", &PlacedObjectsToFreePosition::_occupiedPlacesChecker)
        .Field("_transformPositionConfigurable", &PlacedObjectsToFreePosition::_transformPositionConfigurable)
        .Field("_notFindPlaceForObject", &PlacedObjectsToFreePosition::_notFindPlaceForObject)
        .Method("OnPlacedObject", &PlacedObjectsToFreePosition::OnPlacedObject);
}

void PlacedObjectsToFreePosition::OnPlacedObject(Engine::GameObject* value) {
    if (value == nullptr) return;
    auto* bounds = value->GetComponent<RenderingModule::Shapes::IObjectShapeBounds>();
    if (bounds == nullptr) {
        Engine::Log::Error("[PlacedObjectsToFreePosition] '" + value->name() + "' has no shape bounds", value);
        return;
    }
    if (!_occupiedPlacesChecker || !_transformPositionConfigurable) {
        Engine::Log::Error("[PlacedObjectsToFreePosition] '" + gameObject().name() +
                               "' needs a place checker and a position configurator",
                           this);
        return;
    }
    // With _positionCount at 0 or below the loop is skipped, so the event is raised without the
    // object having moved.
    for (int attempt = 0; attempt < _positionCount; ++attempt) {
        _transformPositionConfigurable->ConfigurePosition(value);
        // Measuring has to follow each move, or the checker could judge the object by borders
        // taken at an earlier position.
        bounds->InitializeShapeBounds();
        if (_occupiedPlacesChecker->CanPlacedObjectToPosition(bounds->GetValue())) return;
    }
    _notFindPlaceForObject.Invoke(value);
}

}  // namespace CoreFramework::SpawnerModule::PlacedObjects
