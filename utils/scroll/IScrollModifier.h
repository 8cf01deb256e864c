#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "utils/scroll/ScrollType.h"

namespace Engine {
class Transform;
}

namespace Scroll::Interfaces {

// An addition to a scroll behaviour (snapping, wrap-around, scaling) that follows the content's
// moves: the behaviour calls UpdateContentPosition after each one.
class IScrollModifier {
public:
    virtual ~IScrollModifier() = default;

    virtual void SetScrollType(ScrollType type) = 0;
    virtual void UpdateContentPosition() = 0;
    // The item transforms indexed by id (entries may be empty).
    virtual void SetScrollingObjects(const std::vector<Engine::Ref<Engine::Transform>>& objects) = 0;
    virtual void SetDistanceBetweenObjects(float distance) = 0;
};

}  // namespace Scroll::Interfaces
