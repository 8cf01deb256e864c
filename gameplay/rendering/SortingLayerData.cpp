/*
 * Binds the names used in serialized data to the layer id and the order, which both start at 0.
 */
#include "gameplay/rendering/SortingLayerData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Layers::Datas {

void SortingLayerData::Reflect(Engine::TypeBuilder<SortingLayerData>& t) {
    t.Field("_sortingLayerID", &SortingLayerData::_sortingLayerID)
        .Field("_sortingOrder", &SortingLayerData::_sortingOrder);
}

}  // namespace CoreFramework::RenderingModule::Layers::Datas
