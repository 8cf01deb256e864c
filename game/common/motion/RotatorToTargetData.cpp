/*
 * Registers the asset's target position, speed and two angle limits with the type builder, under
 * the names its data uses for them.
 */
#include "game/common/motion/RotatorToTargetData.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common::Data {

void RotatorToTargetData::Reflect(Engine::TypeBuilder<RotatorToTargetData>& t) {
    t.Field("_targetPosition", &RotatorToTargetData::_targetPosition)
        .Field("_speed", &RotatorToTargetData::_speed)
        .Field("_minAngle", &RotatorToTargetData::_minAngle)
        .Field("_maxAngle", &RotatorToTargetData::_maxAngle);
}

}  // namespace Curova::Common::Data
