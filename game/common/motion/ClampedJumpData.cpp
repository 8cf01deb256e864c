/*
 * Works out the height and the relative length of a jump from its two ends and the camera's size.
 * It keeps no state between calls, so equal arguments give equal results.
 */
#include "game/common/motion/ClampedJumpData.h"

#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace Curova::Common::Data {

void ClampedJumpData::Reflect(Engine::TypeBuilder<ClampedJumpData>& t) {
    t.Field("_jumpCount", &ClampedJumpData::_jumpCount)
        .Field("_referenceDistance", &ClampedJumpData::_referenceDistance)
        .Field("_referenceCameraSize", &ClampedJumpData::_referenceCameraSize)
        .Field("_minDistanceToPower", &ClampedJumpData::_minDistanceToPower)
        .Field("_minY", &ClampedJumpData::_minY)
        .Field("_maxY", &ClampedJumpData::_maxY)
        .Field("_minPower", &ClampedJumpData::_minPower)
        .Field("_maxPower", &ClampedJumpData::_maxPower)
        .Field("_power", &ClampedJumpData::_power)
        .Field("_duration", &ClampedJumpData::_duration)
        .Field("_easeType", &ClampedJumpData::_easeType);
}

float ClampedJumpData::GetPower(Engine::Vector2 start, Engine::Vector2 end, float cameraSize) const {
    // Only x counts here, so a steep jump within the minimum is flat too; a distance equal to the
    // minimum gets a height.
    if (Engine::Mathf::Abs(start.x - end.x) < _minDistanceToPower) return 0;
    const float k = GetCameraMultiplier(cameraSize);
    // The upper bound comes first, so t grows from 0 to 1 as the start gets lower. With y from -3
    // to 3, powers 1 to 3 and k 1, a start at 0 gives t 0.5 and power 2.
    const float t = Engine::Mathf::InverseLerp(_maxY * k, _minY * k, start.y);
    return _minPower * k + t * (_maxPower * k - _minPower * k);
}

float ClampedJumpData::GetMultiplier(Engine::Vector2 start, Engine::Vector2 end) const {
    return _referenceDistance > 0 ? Engine::Vector2::Distance(start, end) / _referenceDistance : 0.f;
}

}  // namespace Curova::Common::Data
