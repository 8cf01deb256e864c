/*
 * Makes stamps from readable textures and derives turned, scaled or recoloured ones from them.
 * Each operation returns a new stamp and leaves its source untouched, so results can be chained or
 * rebuilt from the same original.
 */
#include "paint/PixelsData.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Tintora {
namespace {

std::size_t ByteIndex(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

}  // namespace

std::optional<PixelsData> PixelsData::FromTexture(const Engine::Texture2D* texture) {
    if (texture == nullptr || !texture->isReadable()) return std::nullopt;
    const auto raw = texture->GetRawTextureData();
    PixelsData data({}, texture->width(), texture->height());
    if (texture->format() == Engine::TextureFormat::RGBA32) {
        data.Pixels.assign(raw.begin(), raw.end());
    } else {
        data.Pixels.reserve(raw.size() * 4);
        // Any format other than RGBA32 is read as one alpha byte a pixel, so a raw 9 becomes 255,
        // 255, 255, 9.
        for (const std::uint8_t alpha : raw) data.Pixels.insert(data.Pixels.end(), {255, 255, 255, alpha});
    }
    return data;
}

PixelsData RotatePixels(const PixelsData& pixels, float angle) {
    const int w = pixels.Width, h = pixels.Height;
    const float c = std::cos(angle), s = std::sin(angle);
    const float wc = static_cast<float>(w - 1) * c, ws = static_cast<float>(w - 1) * s;
    const float hc = static_cast<float>(h - 1) * c, hs = static_cast<float>(h - 1) * s;
    // The box spans the distances between corner pixel centres, hence w - 1 and h - 1; the two
    // terms are the two diagonals, and the longer one wins. A 5 x 4 stamp at angle 0 gives 4 x 3,
    // and a 1 x 1 stamp gives an empty result.
    const int newWidth = static_cast<int>(std::ceil(std::max(std::abs(wc - hs), std::abs(wc + hs))));
    const int newHeight = static_cast<int>(std::ceil(std::max(std::abs(ws + hc), std::abs(ws - hc))));
    PixelsData out(std::vector<std::uint8_t>(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * 4),
                   newWidth, newHeight);
    // Chosen so that the middle of the output, (newWidth / 2, newHeight / 2), maps to (w / 2, h /
    // 2). For width 5 at angle 0, x0 = 2.5 - 2 = 0.5.
    const float x0 = static_cast<float>(w) / 2 - c * static_cast<float>(newWidth) / 2 - s * static_cast<float>(newHeight) / 2;
    const float y0 = static_cast<float>(h) / 2 + s * static_cast<float>(newWidth) / 2 - c * static_cast<float>(newHeight) / 2;
    for (int i = 0; i < newHeight; ++i) {
        for (int j = 0; j < newWidth; ++j) {
            const float sx = x0 + c * static_cast<float>(j) + s * static_cast<float>(i);
            const float sy = y0 - s * static_cast<float>(j) + c * static_cast<float>(i);
            // Skipped pixels keep the zeros the output was created with.
            if (!(sx >= 0 && sx < static_cast<float>(w) && sy >= 0 && sy < static_cast<float>(h))) continue;
            const float fx = sx - std::floor(sx), fy = sy - std::floor(sy);
            const int xLow = std::clamp(static_cast<int>(std::floor(sx)), 0, w - 1);
            // Past the last pixel centre the upper neighbour would lie outside: with w = 5 and sx
            // = 4.5, ceil gives 5 and the clamp brings it back to 4, repeating the edge pixel.
            const int xHigh = std::clamp(static_cast<int>(std::ceil(sx)), 0, w - 1);
            const int yLow = std::clamp(static_cast<int>(std::floor(sy)), 0, h - 1);
            const int yHigh = std::clamp(static_cast<int>(std::ceil(sy)), 0, h - 1);
            const std::uint8_t* lowLow = &pixels.Pixels[ByteIndex(xLow, yLow, w)];
            const std::uint8_t* highLow = &pixels.Pixels[ByteIndex(xHigh, yLow, w)];
            const std::uint8_t* lowHigh = &pixels.Pixels[ByteIndex(xLow, yHigh, w)];
            const std::uint8_t* highHigh = &pixels.Pixels[ByteIndex(xHigh, yHigh, w)];
            std::uint8_t* target = &out.Pixels[ByteIndex(j, i, newWidth)];
            for (int k = 0; k < 4; ++k) {
                // The four weights add up to 1. Alpha is mixed like the colours, which are not
                // weighted by it, so the colour of transparent pixels also bleeds into their
                // neighbours.
                const float value = fy * (1 - fx) * lowHigh[k] + fx * fy * highHigh[k] + (1 - fx) * (1 - fy) * lowLow[k] +
                                    fx * (1 - fy) * highLow[k];
                target[k] = static_cast<std::uint8_t>(static_cast<int>(value));
            }
        }
    }
    return out;
}

PixelsData ScalePixels(const PixelsData& pixels, float factor) {
    const int w = pixels.Width, h = pixels.Height;
    const int newWidth = static_cast<int>(std::ceil(static_cast<float>(w) * factor));
    const int newHeight = static_cast<int>(std::ceil(static_cast<float>(h) * factor));
    // A factor of 0 or less ends as an empty stamp, and the loops that divide by it do not run.
    PixelsData out(std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(newWidth, 0)) *
                                             static_cast<std::size_t>(std::max(newHeight, 0)) * 4),
                   std::max(newWidth, 0), std::max(newHeight, 0));
    for (int i = 0; i < out.Height; ++i) {
        // Rounding up can step past the end: with factor 2 and h = 3, output row 5 gives ceil(2.5)
        // = 3, clamped to 2.
        const int row = std::min(static_cast<int>(std::ceil(static_cast<float>(i) / factor)), h - 1);
        for (int k = 0; k < out.Width; ++k) {
            const int column = std::min(static_cast<int>(std::ceil(static_cast<float>(k) / factor)), w - 1);
            std::copy_n(&pixels.Pixels[ByteIndex(column, row, w)], 4, &out.Pixels[ByteIndex(k, i, out.Width)]);
        }
    }
    return out;
}

PixelsData ApplyColor(const PixelsData& pixels, Engine::Color32 color) {
    PixelsData out = pixels;
    // Transparent pixels are recoloured as well, and the alpha of the given colour is not used.
    for (std::size_t i = 0; i + 3 < out.Pixels.size(); i += 4) {
        out.Pixels[i] = color.r;
        out.Pixels[i + 1] = color.g;
        out.Pixels[i + 2] = color.b;
    }
    return out;
}

}  // namespace Tintora
