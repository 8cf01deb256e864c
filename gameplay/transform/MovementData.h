#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// A direction and a speed in world units per second. The current speed starts as the authored one
// each time the asset is loaded; ChangeSpeed changes it for every user of the asset.
class MovementData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<MovementData>& t);

    Engine::Vector2 Direction() const { return _direction; }
    float Speed() const { return _currentSpeed; }
    float DefaultSpeed() const { return _speed; }
    void ChangeSpeed(float speed) { _currentSpeed = speed; }

    void OnLoaded() override { _currentSpeed = _speed; }

private:
    Engine::Vector2 _direction{1, 0};
    float _speed = 5;
    float _currentSpeed = 5;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
