#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Re-applies a coordinate freezer and then a screen clamper to wherever its object stands:
// SetPosition (its argument is not used) hands _coordinateFreezer the object's world (x, y), then
// hands _inScreenClamper the world (x, y) the object has after that. Missing either, it logs an
// error and does nothing.
class InScreenBoundsByCoordinatePositionClamper : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<InScreenBoundsByCoordinatePositionClamper>& t);

    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<IPositionSetter> _coordinateFreezer;
    Engine::Ref<IPositionSetter> _inScreenClamper;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
