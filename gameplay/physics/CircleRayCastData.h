#pragma once

#include "engine/core/LayerMask.h"
#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::RayCasts::Data {

// Settings of a circle cast: its length and radius in world units, the most hits one cast
// reports, and the layers it sees.
class CircleRayCastData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<CircleRayCastData>& t);

    float MaxRayDistance() const { return _maxRayDistance; }
    float MaxRayRadius() const { return _maxRayRadius; }
    int DefaultRaycastHitArraySize() const { return _defaultRaycastHitArraySize; }
    Engine::LayerMask RaycastHitLayerMask() const { return _raycastHitLayerMask; }

private:
    float _maxRayDistance = 10;
    float _maxRayRadius = 5;
    int _defaultRaycastHitArraySize = 10;
    Engine::LayerMask _raycastHitLayerMask;
};

}  // namespace CoreFramework::PhysicsModule::RayCasts::Data
