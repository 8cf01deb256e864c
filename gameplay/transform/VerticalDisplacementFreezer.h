#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Puts its object at the world position it is given but keeps the world y it had when this
// component woke: (x, _initPositionY, 0).
class VerticalDisplacementFreezer : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<VerticalDisplacementFreezer>& t);

    void Awake() override;
    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    float _initPositionY = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
