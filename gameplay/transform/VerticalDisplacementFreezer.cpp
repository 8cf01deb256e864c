/*
 * Moves its object along x only: Awake records the starting world y, and SetPosition reuses it in
 * place of the requested one.
 */
#include "gameplay/transform/VerticalDisplacementFreezer.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void VerticalDisplacementFreezer::Reflect(Engine::TypeBuilder<VerticalDisplacementFreezer>& t) {
    t.Method("SetPosition", &VerticalDisplacementFreezer::SetPosition);
}

void VerticalDisplacementFreezer::Awake() {
    // Has to run before SetPosition; until then the stored y is 0.
    _initPositionY = transform().position().y;
}

void VerticalDisplacementFreezer::SetPosition(Engine::Vector2 targetPosition) {
    // z is set to 0, whatever depth the object had.
    transform().SetPosition({targetPosition.x, _initPositionY, 0});
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
