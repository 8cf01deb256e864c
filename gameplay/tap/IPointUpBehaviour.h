#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::TapModule {

// Reacts to a pointer released at a position (as a pointer proxy raises it: screen pixels).
class IPointUpBehaviour {
public:
    virtual ~IPointUpBehaviour() = default;
    virtual void PointingUp(Engine::Vector2 targetPosition) = 0;
};

}  // namespace CoreFramework::TapModule
