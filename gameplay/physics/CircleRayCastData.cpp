/*
 * Binds the circle cast's settings to the names an asset file gives them, such as _maxRayRadius;
 * renaming a string here cuts existing assets off from that field.
 */
#include "gameplay/physics/CircleRayCastData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::PhysicsModule::RayCasts::Data {

void CircleRayCastData::Reflect(Engine::TypeBuilder<CircleRayCastData>& t) {
    t.Field("_maxRayDistance", &CircleRayCastData::_maxRayDistance)
        .Field("_maxRayRadius", &CircleRayCastData::_maxRayRadius)
        .Field("_defaultRaycastHitArraySize", &CircleRayCastData::_defaultRaycastHitArraySize)
        .Field("_raycastHitLayerMask", &CircleRayCastData::_raycastHitLayerMask);
}

}  // namespace CoreFramework::PhysicsModule::RayCasts::Data
