#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// How high and how long a jump is, scaled by its length: at _referenceDistance a jump rises
// _power and lasts _duration seconds, at twice that distance twice as high and long. A jump whose
// horizontal distance is below _minDistanceToPower has no height (only the horizontal distance
// decides that; the vertical one still scales the rest).
class JumpData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<JumpData>& t);

    float Power() const { return _power; }
    float Duration() const { return _duration; }
    int GetJumpCount() const { return _jumpCount; }
    Engine::Tween::Ease GetEaseType() const { return _easeType; }

    // The distance from start to end over _referenceDistance.
    float GetMultiplier(Engine::Vector2 start, Engine::Vector2 end) const;
    float GetPower(Engine::Vector2 start, Engine::Vector2 end) const;
    float GetDuration(Engine::Vector2 start, Engine::Vector2 end) const;

    // A reference distance of 0 or less would make every jump's height and length infinite or not
    // a number: it is logged and the default is used.
    void OnLoaded() override;

private:
    static constexpr float kDefaultReferenceDistance = 10;

    int _jumpCount = 1;
    float _referenceDistance = kDefaultReferenceDistance;
    float _minDistanceToPower = 3;
    float _power = 5;
    float _duration = 1;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Linear;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
