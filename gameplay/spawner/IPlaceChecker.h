#pragma once

#include "gameplay/rendering/ShapeBorderPositionValues.h"

namespace CoreFramework::SpawnerModule::PlacedObjects {

// Tells whether a shape may be placed where it is, and remembers the places it granted.
class IPlaceChecker {
public:
    virtual ~IPlaceChecker() = default;
    virtual void Initialize() = 0;
    virtual bool CanPlacedObjectToPosition(RenderingModule::Shapes::ShapeBorderPositionValues candidate) = 0;
};

}  // namespace CoreFramework::SpawnerModule::PlacedObjects
