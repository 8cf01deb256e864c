#pragma once

#include "engine/math/Vector2.h"

namespace Curova::DragAndDrop {

struct DragAndDropConstants {
    // What a position transferer answers when it has no answer.
    static constexpr Engine::Vector2 OutOfBoundsValue{999, 999};

    // Equal to OutOfBoundsValue: the squared length of the difference below 1e-10.
    static constexpr bool IsOutOfBounds(Engine::Vector2 value) {
        const Engine::Vector2 d = value - OutOfBoundsValue;
        return d.x * d.x + d.y * d.y < 1e-10f;
    }
};

}  // namespace Curova::DragAndDrop
