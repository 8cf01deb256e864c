#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// How far apart two pictures of the same size are, both RGBA bytes in the same row order; the
// alpha channel is not compared. Reference-image checks accept small differences (filtering and
// rounding of another machine's software renderer) and refuse anything a person would notice.
struct ImageDifference {
    // A channel may differ by this much before its pixel counts as differing.
    static constexpr int kChannelTolerance = 24;

    int pixelCount = 0;
    // Pixels with a colour channel off by more than kChannelTolerance.
    int differingPixels = 0;
    // Mean absolute difference of the colour channels, 0 to 255.
    double meanDifference = 0;

    // Asserts that both hold the same number of bytes, a multiple of 4.
    static ImageDifference Between(std::span<const std::uint8_t> actual,
                                   std::span<const std::uint8_t> expected);

    // At most one pixel in 200 differs and the mean difference is at most 2.
    bool IsWithinTolerance() const { return differingPixels <= pixelCount / 200 && meanDifference <= 2.0; }
};

}  // namespace Engine
