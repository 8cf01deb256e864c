#pragma once

#include "game/common/aspect/RatioType.h"

namespace Curova::Utils::AspectRatio {

// The screen's ratio type, classified once per world on first use: later changes of the screen
// size do not change it.
class ScreenRatio {
public:
    static constexpr float Ratio_3x2 = 1.5f;
    static constexpr float HDRatio = 1.7f;
    static constexpr float HDPlusRatio = 2.1f;

    static RatioType Type();
    static bool IsLowRatio() { return AspectRatio::IsLowRatio(Type()); }
    // The type of a screen of `width` x `height` pixels (ratio as a single-precision float).
    static RatioType Classify(int width, int height);
};

}  // namespace Curova::Utils::AspectRatio
