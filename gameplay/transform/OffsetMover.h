#pragma once

#include "gameplay/transform/Mover.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// A Mover whose moves are always offsets from where the previous one ended, eased as a whole (the
// moves themselves carry no ease).
class OffsetMover : public Mover {
public:
    using Mover::Mover;

    void Move() override;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
