/*
 * Exposes the box under the name "_boundsExtents", the key under which an asset's JSON must give
 * it.
 */
#include "gameplay/transform/BoundsData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

void BoundsData::Reflect(Engine::TypeBuilder<BoundsData>& t) {
    t.Field("_boundsExtents", &BoundsData::_boundsExtents);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
