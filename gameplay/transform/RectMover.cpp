/*
 * Builds the moves from anchored positions, which need a RectTransform, while the inherited Begin
 * runs the sequence.
 */
#include "gameplay/transform/RectMover.h"

#include "engine/tween/TransformTweens.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// The transform is stored twice: the base's copy serves CanMove, and the one here keeps the
// rectangle type that AnchorPos takes. It is used for both, so it is not moved from.
RectMover::RectMover(Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> sequenceData,
                     Engine::Ref<Engine::RectTransform> selfTransform, const Engine::Event<>& onMoved,
                     Engine::Object& owner)
    : Mover(std::move(sequenceData), selfTransform, onMoved, owner), _selfTransform(selfTransform) {}

void RectMover::Move() {
    if (!CanMove()) return;
    const auto& points = sequenceData().Vector3Values();
    const float step = sequenceData().Duration() / static_cast<float>(points.size());
    for (const Engine::Vector3& point : points) {
        moveSequence().Append(Engine::Tween::AnchorPos(*_selfTransform, {point.x, point.y}, step)
                                  .SetEase(sequenceData().EaseType()));
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
