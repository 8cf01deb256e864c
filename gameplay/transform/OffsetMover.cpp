/*
 * Supplies only the moves; the inherited Begin calls this override between creating the sequence
 * and setting its loops and completion.
 */
#include "gameplay/transform/OffsetMover.h"

#include "engine/tween/TransformTweens.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void OffsetMover::Move() {
    if (!CanMove()) return;
    const auto& points = sequenceData().Vector3Values();
    // The moves split the duration evenly: 2 over 4 points gives 0.5 each.
    const float step = sequenceData().Duration() / static_cast<float>(points.size());
    for (const Engine::Vector3& point : points) {
        moveSequence().Append(Engine::Tween::LocalMove(*selfTransform(), point, step));
        moveSequence().SetRelative().SetEase(sequenceData().EaseType());
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
