/*
 * Registers the scroll settings under their asset keys; the defaults, both axes off and a
 * multiplier of 0, scroll nothing until an asset sets them.
 */
#include "gameplay/transform/ScrollableData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::ScrollableObjects::Datas {

void ScrollableData::Reflect(Engine::TypeBuilder<ScrollableData>& t) {
    t.Field("_isHorizontal", &ScrollableData::_isHorizontal)
        .Field("_isVertical", &ScrollableData::_isVertical)
        .Field("_dragMultiplier", &ScrollableData::_dragMultiplier);
}

}  // namespace CoreFramework::TransformModule::ScrollableObjects::Datas
