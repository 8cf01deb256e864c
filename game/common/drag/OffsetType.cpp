/*
 * Turns a direction into a vector with components of -1, 0 or 1, x to the right and y up.
 */
#include "game/common/drag/OffsetType.h"

#include <stdexcept>
#include <string>

namespace DragOffsetSystem::Extentions {

Engine::Vector2 OffsetTypeExtentions::ToVector2(Enums::OffsetType offsetType) {
    using Enums::OffsetType;
    switch (offsetType) {
        case OffsetType::Up: return {0, 1};
        case OffsetType::RightUp: return {1, 1};
        case OffsetType::Right: return {1, 0};
        case OffsetType::RightDown: return {1, -1};
        case OffsetType::Down: return {0, -1};
        case OffsetType::LeftDown: return {-1, -1};
        case OffsetType::Left: return {-1, 0};
        case OffsetType::LeftUp: return {-1, 1};
    }
    // Reached only by a number outside the enum, such as 8 cast to OffsetType. The switch has no
    // default, so compilers can warn about an enumerator left out.
    throw std::out_of_range("offsetType: no direction for value " + std::to_string(static_cast<int>(offsetType)));
}

}  // namespace DragOffsetSystem::Extentions
