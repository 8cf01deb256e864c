#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tweener.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Glides its object to the world (x, y, 0) it is given in _speed seconds (the "speed" is a
// duration); a new position kills the running glide first.
class SmoothDisplacement : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<SmoothDisplacement>& t);

    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    float _speed = 0.2f;
    Engine::Tween::Tweener _moveTween;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
