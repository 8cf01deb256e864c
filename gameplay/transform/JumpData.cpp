/*
 * Turns the distance between two points into a jump's height and length. GetPower and GetDuration
 * both scale their base value by GetMultiplier, which divides by the reference distance; OnLoaded
 * keeps that divisor above 0.
 */
#include "gameplay/transform/JumpData.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

void JumpData::Reflect(Engine::TypeBuilder<JumpData>& t) {
    t.Field("_jumpCount", &JumpData::_jumpCount)
        .Field("_referenceDistance", &JumpData::_referenceDistance)
        .Field("_minDistanceToPower", &JumpData::_minDistanceToPower)
        .Field("_power", &JumpData::_power)
        .Field("_duration", &JumpData::_duration)
        .Field("_easeType", &JumpData::_easeType);
}

void JumpData::OnLoaded() {
    // A NaN also fails this test and is replaced by the default.
    if (_referenceDistance > 0) return;
    Engine::Log::Error("[JumpData] _referenceDistance must be above 0; " +
                           std::to_string(kDefaultReferenceDistance) + " is used",
                       this);
    _referenceDistance = kDefaultReferenceDistance;
}

float JumpData::GetMultiplier(Engine::Vector2 start, Engine::Vector2 end) const {
    return Engine::Vector2::Distance(start, end) / _referenceDistance;
}

// The comparison is strict, so with the defaults a horizontal distance of exactly 3 still has
// height: from (0, 0) to (3, 0) it is 5 * 0.3 = 1.5. From (0, 0) to (2, 8) it is 0.
float JumpData::GetPower(Engine::Vector2 start, Engine::Vector2 end) const {
    return std::fabs(start.x - end.x) < _minDistanceToPower ? 0.f : _power * GetMultiplier(start, end);
}

float JumpData::GetDuration(Engine::Vector2 start, Engine::Vector2 end) const {
    return _duration * GetMultiplier(start, end);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
