/*
 * Reads an item's axis position through ScrollDirection, using the scroll type last set.
 */
#include "utils/scroll/BaseScrollModifier.h"

#include "utils/scroll/ScrollDirection.h"

namespace Scroll {

float BaseScrollModifier::Coordinate(const Engine::Transform& item) const {
    return ScrollDirection::AxisPosition(item, _scrollType);
}

}  // namespace Scroll
