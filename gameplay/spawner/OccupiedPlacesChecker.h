#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/rendering/IObjectShapeBounds.h"
#include "gameplay/spawner/IPlaceChecker.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::SpawnerModule::PlacedObjects {

// Keeps the occupied places: those of _objectShapeBounds (from Initialize on) and every place it
// granted since. A candidate is granted when its centre is at least each occupied place's own
// Offset away from that place's centre (the candidate's Offset does not count). Before the first
// Initialize no place is occupied.
class OccupiedPlacesChecker : public Engine::Behaviour, public IPlaceChecker {
public:
    static void Reflect(Engine::TypeBuilder<OccupiedPlacesChecker>& t);

    // Starts the list anew from the fixed objects, in array order (an empty entry is skipped
    // with a warning).
    void Initialize() override;
    // Grants and records `candidate`, or refuses it and records nothing.
    bool CanPlacedObjectToPosition(RenderingModule::Shapes::ShapeBorderPositionValues candidate) override;

    const std::vector<RenderingModule::Shapes::ShapeBorderPositionValues>& OccupiedPlaces() const {
        return _shapeBorderPositionValues;
    }

private:
    std::vector<Engine::Ref<RenderingModule::Shapes::IObjectShapeBounds>> _objectShapeBounds;
    std::vector<RenderingModule::Shapes::ShapeBorderPositionValues> _shapeBorderPositionValues;
};

}  // namespace CoreFramework::SpawnerModule::PlacedObjects
