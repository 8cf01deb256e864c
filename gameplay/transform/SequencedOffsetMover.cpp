/*
 * MakeMover hands the base's data, transform and event to a new OffsetMover that its caller owns,
 * and reflection adds no members to those of the base.
 */
#include "gameplay/transform/SequencedOffsetMover.h"

#include "engine/data/TypeBuilder.h"
#include "gameplay/transform/OffsetMover.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void SequencedOffsetMover::Reflect(Engine::TypeBuilder<SequencedOffsetMover>& t) {
    t.Base<SequencedMover>();
}

std::unique_ptr<IMover> SequencedOffsetMover::MakeMover() {
    return std::make_unique<OffsetMover>(sequenceData(), selfTransform(), moved(), *this);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
