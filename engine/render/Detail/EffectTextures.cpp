/*
 * Computes effect pictures pixel by pixel on the CPU and writes them into a texture supplied by
 * the caller. One function turns a greyscale or alpha mask into a single-coloured overlay that
 * grows with a progress value; the other copies a sprite and keeps only the pixels inside or
 * outside a set of sprite masks. Both write four bytes a pixel into the target and call Apply once
 * at the end.
 */
#include "engine/render/Detail/EffectTextures.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine::Detail {
namespace {

// The mask value of a pixel: its alpha for Alpha8 masks, else its grey level.
float MaskSample(const Texture2D& mask, std::span<const std::uint8_t> bytes, std::size_t pixel) {
    // Alpha8 holds one byte a pixel; any other format is read as four bytes in the order red,
    // green, blue, alpha.
    if (mask.format() == TextureFormat::Alpha8) return static_cast<float>(bytes[pixel]) / 255.f;
    const std::size_t i = pixel * 4;
    // The weights add up to 1, so white gives 1 and black 0.
    return (0.299f * bytes[i] + 0.587f * bytes[i + 1] + 0.114f * bytes[i + 2]) / 255.f;
}

// Reads the bytes directly: drawing works on textures whose pixels code may no longer read.
Color32 PixelAt(const Texture2D& texture, int x, int y) {
    const auto bytes = texture.GetRawTextureData();
    const std::size_t pixel = static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x);
    if (texture.format() == TextureFormat::Alpha8) return Color32(255, 255, 255, bytes[pixel]);
    return Color32(bytes[pixel * 4], bytes[pixel * 4 + 1], bytes[pixel * 4 + 2], bytes[pixel * 4 + 3]);
}

// Carries the world point into the mask's own space, then into pixels counted from the corner of
// its sprite rect. With 100 pixels a unit and a pivot of (50, 50), the local point (0.2, -0.1)
// becomes pixel (70, 40).
bool Covers(const MaskView& mask, Vector3 world) {
    const Texture2D* texture = mask.sprite->texture();
    if (texture == nullptr) return false;
    const Vector3 local = mask.worldToMask.MultiplyPoint3x4(world);
    const float ppu = mask.sprite->pixelsPerUnit();
    const Rect rect = mask.sprite->rect();
    const float px = local.x * ppu + mask.sprite->pivot().x;
    const float py = local.y * ppu + mask.sprite->pivot().y;
    // Must come before the casts: they round towards zero, so -0.5 would otherwise count as the
    // first column.
    if (px < 0 || py < 0 || px >= rect.width || py >= rect.height) return false;
    const int x = static_cast<int>(rect.x + px);
    const int y = static_cast<int>(rect.y + py);
    // The comparison is strict, so even a cutoff of 0 leaves fully transparent pixels uncovered.
    return static_cast<float>(PixelAt(*texture, x, y).a) / 255.f > mask.alphaCutoff;
}

}  // namespace

// A pixel begins to show once value passes its mask sample and is full when value is spread above
// it. With value 0.25, spread 0.5 and a sample of 0, the alpha is 0.25 * 2 = 0.5, stored as 128
// for an opaque colour. Pixels are matched by running index, so out needs the mask's width for the
// rows to line up.
void FillTransitionMask(const Texture2D& mask, float value, float spread, Color color, Texture2D& out) {
    const auto source = mask.GetRawTextureData();
    auto target = out.rawPixels();
    const Color32 rgb = Color(color.r, color.g, color.b, 1);
    // The lower limit keeps the division finite; a spread of 0 gives an almost hard edge.
    const float inverseSpread = 1.f / std::max(spread, 1e-4f);
    const std::size_t count = static_cast<std::size_t>(mask.width()) * static_cast<std::size_t>(mask.height());
    for (std::size_t p = 0; p < count && p * 4 + 3 < target.size(); ++p) {
        const float alpha = Mathf::Clamp01((value - MaskSample(mask, source, p)) * inverseSpread) * Mathf::Clamp01(color.a);
        target[p * 4] = rgb.r;
        target[p * 4 + 1] = rgb.g;
        target[p * 4 + 2] = rgb.b;
        target[p * 4 + 3] = static_cast<std::uint8_t>(alpha * 255.f + 0.5f);
    }
    out.Apply();
}

void FillMaskedSprite(const Sprite& sprite, const Matrix4x4& spriteToWorld, std::span<const MaskView> masks, bool inside,
                      Texture2D& out) {
    const Texture2D* texture = sprite.texture();
    auto target = out.rawPixels();
    // Pixels skipped below are never written, so they must start out transparent.
    std::fill(target.begin(), target.end(), std::uint8_t{0});
    if (texture == nullptr) return;
    const Rect rect = sprite.rect();
    const float ppu = sprite.pixelsPerUnit();
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Half a pixel is added to test the centre of the pixel, not its corner.
            const Vector3 local((static_cast<float>(x) + 0.5f - sprite.pivot().x) / ppu,
                                (static_cast<float>(y) + 0.5f - sprite.pivot().y) / ppu, 0);
            const Vector3 world = spriteToWorld.MultiplyPoint3x4(local);
            const bool covered = std::any_of(masks.begin(), masks.end(), [&](const MaskView& m) { return Covers(m, world); });
            // Being under one mask is enough. Without masks nothing is covered: inside then leaves
            // the picture empty, and outside keeps the whole sprite.
            if (covered != inside) continue;
            // Pixel (x, y) of out is read at the same offset within the sprite's rect, so out must
            // not be larger than that rect.
            const Color32 c = PixelAt(*texture, static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width()) + static_cast<std::size_t>(x)) * 4;
            target[i] = c.r;
            target[i + 1] = c.g;
            target[i + 2] = c.b;
            target[i + 3] = c.a;
        }
    }
    out.Apply();
}

}  // namespace Engine::Detail
