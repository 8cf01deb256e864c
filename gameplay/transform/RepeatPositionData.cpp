/*
 * Holds the wrap limits for a repeated object and offers a way to make them non-negative.
 */
#include "gameplay/transform/RepeatPositionData.h"

#include <cmath>

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

void RepeatPositionData::Reflect(Engine::TypeBuilder<RepeatPositionData>& t) {
    t.Field("_maxAxisDistance", &RepeatPositionData::_maxAxisDistance)
        .Field("_isLocalPosition", &RepeatPositionData::_isLocalPosition)
        .Method("SetAbsolute", &RepeatPositionData::SetAbsolute);
}

// A limit of (-8, 5) becomes (8, 5). The sign matters because ObjectPositionRepeater treats a
// negative limit as an axis turned off.
void RepeatPositionData::SetAbsolute() {
    _maxAxisDistance = {std::fabs(_maxAxisDistance.x), std::fabs(_maxAxisDistance.y)};
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
