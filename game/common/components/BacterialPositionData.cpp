/*
 * Binds the arrangement fields to the names that asset data uses; changing one of these strings
 * would break the match with existing assets.
 */
#include "game/common/components/BacterialPositionData.h"

#include "engine/data/TypeBuilder.h"

namespace Common {

void BacterialPositionSet::Reflect(Engine::TypeBuilder<BacterialPositionSet>& t) {
    t.Field("Positions", &BacterialPositionSet::Positions).Field("Rotation", &BacterialPositionSet::Rotation);
}

void BacterialPositionData::Reflect(Engine::TypeBuilder<BacterialPositionData>& t) {
    t.Field("_sets", &BacterialPositionData::_sets);
}

}  // namespace Common
