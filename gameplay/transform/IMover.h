#pragma once

#include "gameplay/transform/IMovementBehaviour.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// A motion that Move lays out (Begin plays it).
class IMover : public IMovementBehaviour {
public:
    virtual void Move() = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
