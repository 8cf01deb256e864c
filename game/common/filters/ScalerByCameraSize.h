#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::EndPattern {

// Scales objects with the camera's zoom: Initialize takes the main camera's size times _multiplier
// as the target scale, and SetScale gives an object that scale on all three axes.
class ScalerByCameraSize : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScalerByCameraSize>& t);

    void Initialize();
    void SetScale(Engine::Transform* target);
    void SetScale(Engine::GameObject* target);

private:
    float _multiplier = 0;
    float _targetScale = 0;
};

}  // namespace Curova::EndPattern
