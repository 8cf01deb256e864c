#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Puts its object at the world position it is given but keeps the world x it had when this
// component woke: (_initPositionX, y, 0).
class HorizontalDisplacementFreezer : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<HorizontalDisplacementFreezer>& t);

    void Awake() override;
    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    float _initPositionX = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
