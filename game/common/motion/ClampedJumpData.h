#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::Data {

// A jump whose height depends on where it starts and on the camera's zoom. Heights are given for a
// camera of _referenceCameraSize and scale with the camera size (the camera multiplier k): a jump
// starting at _maxY x k or above gets _minPower x k, one at _minY x k or below _maxPower x k, in
// between in proportion. A jump shorter in x than _minDistanceToPower has no height (a slide).
// Durations are _duration for a jump of _referenceDistance, in proportion to the distance.
class ClampedJumpData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ClampedJumpData>& t);

    float Power() const { return _power; }
    float Duration() const { return _duration; }
    int GetJumpCount() const { return _jumpCount; }
    Engine::Tween::Ease GetEaseType() const { return _easeType; }

    float GetPower(Engine::Vector2 start, Engine::Vector2 end, float cameraSize) const;
    float GetCameraMultiplier(float cameraSize) const { return cameraSize / _referenceCameraSize; }
    // distance(start, end) / _referenceDistance.
    float GetMultiplier(Engine::Vector2 start, Engine::Vector2 end) const;
    float GetDuration(Engine::Vector2 start, Engine::Vector2 end) const { return _duration * GetMultiplier(start, end); }

private:
    int _jumpCount = 1;
    float _referenceDistance = 10;
    float _referenceCameraSize = 5.7f;
    float _minDistanceToPower = 0;
    float _minY = 0;
    float _maxY = 0;
    float _minPower = 0;
    float _maxPower = 0;
    float _power = 5;
    float _duration = 1;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Linear;
};

}  // namespace Curova::Common::Data
