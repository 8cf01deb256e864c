#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Engine::Detail {

// Fills `out` (RGBA32, the mask's size) with the transition mask's covering layer: colour
// `color`, alpha clamp01((value - m) / spread) * color.a for the mask sample m at each pixel.
void FillTransitionMask(const Texture2D& mask, float value, float spread, Color color, Texture2D& out);

// A sprite mask as seen from the pixels of another sprite.
struct MaskView {
    const Sprite* sprite;
    Matrix4x4 worldToMask;  // world to the mask sprite's local units
    float alphaCutoff;
};

// Fills `out` (RGBA32, the sprite rect's size) with the sprite's pixels, each kept where some mask
// covers it (inside) or where none does (!inside) and made transparent elsewhere. A mask covers a
// point whose mask pixel's alpha is above its cutoff. `spriteToWorld` places the sprite's local
// units (its pivot at the origin) in the world.
void FillMaskedSprite(const Sprite& sprite, const Matrix4x4& spriteToWorld, std::span<const MaskView> masks, bool inside,
                      Texture2D& out);

}  // namespace Engine::Detail
