/*
 * Moves an object up and down on a fixed world x, which Awake records and SetPosition reuses in
 * place of the one it is given.
 */
#include "gameplay/transform/HorizontalDisplacementFreezer.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void HorizontalDisplacementFreezer::Reflect(Engine::TypeBuilder<HorizontalDisplacementFreezer>& t) {
    t.Method("SetPosition", &HorizontalDisplacementFreezer::SetPosition);
}

void HorizontalDisplacementFreezer::Awake() {
    _initPositionX = transform().position().x;
}

// With a recorded x of 3, a target of (8, 5) gives (3, 5, 0).
void HorizontalDisplacementFreezer::SetPosition(Engine::Vector2 targetPosition) {
    transform().SetPosition({_initPositionX, targetPosition.y, 0});
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
