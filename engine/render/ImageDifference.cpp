/*
 * Walks two RGBA byte buffers once, gathering the number of differing pixels and the mean channel
 * difference together.
 */
#include "engine/render/ImageDifference.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace Engine {

ImageDifference ImageDifference::Between(std::span<const std::uint8_t> actual,
                                         std::span<const std::uint8_t> expected) {
    assert(actual.size() == expected.size() && actual.size() % 4 == 0 && "compare pictures of the same size");
    ImageDifference difference;
    difference.pixelCount = static_cast<int>(actual.size() / 4);
    long long total = 0;
    for (std::size_t i = 0; i + 3 < actual.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(static_cast<int>(actual[i + c]) - static_cast<int>(expected[i + c]));
            worst = std::max(worst, d);
            total += d;
        }
        // A pixel counts once, by its worst channel: differences of 10, 30 and 5 give 30, which is
        // above 24, and add 45 to the total.
        if (worst > kChannelTolerance) ++difference.differingPixels;
    }
    // Empty pictures keep a mean of 0 instead of dividing by zero.
    if (difference.pixelCount > 0)
        difference.meanDifference = static_cast<double>(total) / (difference.pixelCount * 3.0);
    return difference;
}

}  // namespace Engine
