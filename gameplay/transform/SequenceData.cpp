/*
 * Adds the ease, loop and relative keys to those of DurationlyVector3Array; the Base call is what
 * brings in the inherited points and duration.
 */
#include "gameplay/transform/SequenceData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::Datas {

void SequenceData::Reflect(Engine::TypeBuilder<SequenceData>& t) {
    t.Base<DurationlyVector3Array>()
        .Field("_easeType", &SequenceData::_easeType)
        .Field("_loopingType", &SequenceData::_loopingType)
        .Field("_isRelative", &SequenceData::_isRelative)
        .Field("_loopsCount", &SequenceData::_loopsCount);
}

}  // namespace CoreFramework::TransformModule::Datas
