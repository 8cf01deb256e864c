#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color32.h"

namespace Engine {
class Texture2D;
}

namespace Tintora {

// A stamp of its own size: RGBA bytes, row-major, row 0 at texture coordinate v = 0; pixel (x, y)
// starts at byte (y * Width + x) * 4.
struct PixelsData {
    std::vector<std::uint8_t> Pixels;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    PixelsData() = default;
    PixelsData(std::vector<std::uint8_t> pixels, std::int32_t width, std::int32_t height)
        : Pixels(std::move(pixels)), Width(width), Height(height) {}

    // The texture's pixels as bytes (an 8-bit alpha texture reads as white with its alpha); none
    // for a missing texture or one whose pixels cannot be read.
    static std::optional<PixelsData> FromTexture(const Engine::Texture2D* texture);
};

// The stamp turned by `angle` radians about its centre, sampled bilinearly from the source (inverse
// mapping); the result's box fits the turned corners, so an unturned stamp comes out one pixel
// smaller each way. Output pixels that map outside the source are transparent black.
PixelsData RotatePixels(const PixelsData& pixels, float angle);
// The stamp scaled by `factor` (above 0) by nearest source pixels, rounding up: ceil(W * factor) x
// ceil(H * factor) pixels, output (k, i) copying source column ceil(k / factor) and row
// ceil(i / factor), each clamped to the last one.
PixelsData ScalePixels(const PixelsData& pixels, float factor);
// The stamp with every pixel's red, green and blue set to the colour's; alpha kept.
PixelsData ApplyColor(const PixelsData& pixels, Engine::Color32 color);

}  // namespace Tintora
