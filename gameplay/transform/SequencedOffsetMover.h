#pragma once

#include "gameplay/transform/SequencedMover.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// A SequencedMover whose moves are offsets (see OffsetMover).
class SequencedOffsetMover : public SequencedMover {
public:
    static void Reflect(Engine::TypeBuilder<SequencedOffsetMover>& t);

protected:
    std::unique_ptr<IMover> MakeMover() override;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
