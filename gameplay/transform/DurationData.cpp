/*
 * Registers the asset's single field, so the motion length can be read from data as "_duration".
 */
#include "gameplay/transform/DurationData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::Datas {

void DurationData::Reflect(Engine::TypeBuilder<DurationData>& t) {
    t.Field("_duration", &DurationData::_duration);
}

}  // namespace CoreFramework::TransformModule::Datas
