#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::TapModule {

// Reacts to a pointer clicked at a position (as a pointer proxy raises it: screen pixels).
class IPointClickBehaviour {
public:
    virtual ~IPointClickBehaviour() = default;
    virtual void ClickedOnPosition(Engine::Vector2 position) = 0;
};

}  // namespace CoreFramework::TapModule
