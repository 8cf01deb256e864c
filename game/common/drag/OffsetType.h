#pragma once

#include "engine/math/Vector2.h"

namespace DragOffsetSystem::Enums {

// The eight directions a held tool can be shifted in; the numbers are the stored values.
enum class OffsetType { Up = 0, RightUp = 1, Right = 2, RightDown = 3, Down = 4, LeftDown = 5, Left = 6, LeftUp = 7 };

}  // namespace DragOffsetSystem::Enums

namespace DragOffsetSystem::Extentions {

struct OffsetTypeExtentions {
    // The direction's vector, diagonals not normalised ((1, 1) for RightUp). Throws
    // std::out_of_range naming "offsetType" for any other value.
    static Engine::Vector2 ToVector2(Enums::OffsetType offsetType);
};

}  // namespace DragOffsetSystem::Extentions
