#pragma once

#include <cstdint>

namespace Tintora::Detail {

// The paint rule for one stamp pixel s (RGBA) over one paint pixel p (RGBA): nothing when the
// stamp's alpha or the paint's alpha is 0; otherwise, with t = clamp(strength * stamp alpha, 0, 1),
// each of red, green, blue becomes trunc(p + (shade * s - p) * t), computed in floats. The paint
// alpha is never changed. `shade` darkens the stamp colour (Scatter); 1 leaves it as it is.
// This is the reference: BlendRect gives exactly its bytes.
void BlendPixel(std::uint8_t* paint, const std::uint8_t* stamp, float strength, float shade = 1.f);

// The rule's settings for a run of blends, worked out once.
class BlendRule {
public:
    explicit BlendRule(float strength, float shade = 1.f);

    float strength() const { return _strength; }
    float shade() const { return _shade; }
    // The smallest stamp alpha that replaces the colour outright (weight 1, no shade); 256 when
    // none does.
    int opaqueAlpha() const { return _opaqueAlpha; }

private:
    float _strength;
    float _shade;
    int _opaqueAlpha;
};

// A block of pixels: `rows` rows of `columns` pixels, 4 bytes a pixel, rows `stride` pixels apart.
struct PixelBlock {
    std::uint8_t* pixels;
    int stride;
};
struct ConstPixelBlock {
    const std::uint8_t* pixels;
    int stride;
};

// BlendPixel for every pixel of a `columns` x `rows` stamp block over a paint block of the same
// size, with the widest vector unit of the machine.
void BlendRect(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows, const BlendRule& rule);

// The implementations behind BlendRect, for tests that compare them with BlendPixel. The vector
// one needs a processor with AVX2 (HasVectorBlend()).
void BlendRectScalar(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows, const BlendRule& rule);
void BlendRectVector(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows, const BlendRule& rule);
bool HasVectorBlend();

}  // namespace Tintora::Detail
