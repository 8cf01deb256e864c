#pragma once

namespace Curova::Utils::AspectRatio {

// The screen's shape by width / height; the numbers are the stored values.
enum class RatioType { VGA = 0, HD = 1, HD_PLUS = 2, RATIO_3X2 = 3 };

// The squarer screens (r < 1.7) on which aspect-dependent components act.
constexpr bool IsLowRatio(RatioType type) { return type == RatioType::VGA || type == RatioType::RATIO_3X2; }

}  // namespace Curova::Utils::AspectRatio
