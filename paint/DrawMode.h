#pragma once

#include <cstdint>

namespace Tintora {

// The brush kinds of a paint surface; scene data stores them by name or number.
enum class DrawMode : std::int32_t {
    Pencil = 0,
    Brush = 1,
    Spray = 2,
    Scatter = 3,
    ScatterPro = 4,
    Rail = 5,
    Sand = 6,
    Pattern = 7,
    Paster = 8,
    Rainbow = 9,
};

}  // namespace Tintora
