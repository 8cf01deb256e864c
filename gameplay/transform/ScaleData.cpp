/*
 * Registers the authored fields of a scale sequence under their asset keys; the loop type's key is
 * "loopType", without the leading underscore the other keys have.
 */
#include "gameplay/transform/ScaleData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::Scaling::Datas {

void ScaleData::Reflect(Engine::TypeBuilder<ScaleData>& t) {
    t.Field("_scales", &ScaleData::_scales)
        .Field("_duration", &ScaleData::_duration)
        .Field("_easeType", &ScaleData::_easeType)
        .Field("loopType", &ScaleData::_loopType)
        .Field("_loopCount", &ScaleData::_loopCount)
        .Field("_isRelative", &ScaleData::_isRelative);
}

}  // namespace CoreFramework::TransformModule::Scaling::Datas
