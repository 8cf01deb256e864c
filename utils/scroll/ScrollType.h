#pragma once

#include <cstdint>

namespace Scroll {

// Axis of a scroll: x for Horizontal, y for every other value (the wheel turns about the view
// axis whatever its type says).
enum class ScrollType : std::int32_t { Horizontal = 0, Vertical = 1, Rounded = 2 };

}  // namespace Scroll
