#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// Does something with a position it is given: puts an object there, glides there, clamps it...
class IPositionSetter {
public:
    virtual ~IPositionSetter() = default;
    virtual void SetPosition(Engine::Vector2 targetPosition) = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
