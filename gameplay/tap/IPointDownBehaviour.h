#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::TapModule {

// Reacts to a pointer pressed at a position (as a pointer proxy raises it: screen pixels).
class IPointDownBehaviour {
public:
    virtual ~IPointDownBehaviour() = default;
    virtual void PointingDown(Engine::Vector2 targetPosition) = 0;
};

}  // namespace CoreFramework::TapModule
