/*
 * Blends a block of stamp pixels over paint pixels, moving each colour byte towards the shaded
 * stamp byte by strength times stamp alpha, clamped to 0..1, and leaving the paint alpha as it
 * was. BlendOne holds the rule for one pixel; BlendPixel, the scalar loop and the vector code's
 * row tails go through it, and the eight-pixel path repeats its float operations to give the same
 * bytes. BlendRule works out beforehand the lowest stamp alpha that has full weight, which the
 * vector path needs for its copying short cut. BlendRect picks the path by what the processor
 * supports.
 */
#include "paint/Detail/Blend.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#define TINTORA_VECTOR_BLEND 1
#endif

namespace Tintora::Detail {
namespace {

float Weight(float strength, int alpha) { return std::clamp(strength * static_cast<float>(alpha), 0.f, 1.f); }

// Inlined into the vector code too (compiled there with its instruction set).
__attribute__((always_inline)) inline void BlendOne(std::uint8_t* paint, const std::uint8_t* stamp, float strength,
                                                    float shade) {
    if (stamp[3] == 0 || paint[3] == 0) return;
    // Must stay the same formula as Weight, from which BlendRule derives the alpha that counts as
    // opaque.
    const float t = std::clamp(strength * static_cast<float>(stamp[3]), 0.f, 1.f);
    for (int c = 0; c < 3; ++c) {
        const float from = paint[c];
        // With shade and t within 0 to 1 the value stays between 0 and 255, so narrowing it to a
        // byte loses only the fraction.
        paint[c] = static_cast<std::uint8_t>(static_cast<int>(from + (shade * static_cast<float>(stamp[c]) - from) * t));
    }
}

}  // namespace

void BlendPixel(std::uint8_t* paint, const std::uint8_t* stamp, float strength, float shade) {
    BlendOne(paint, stamp, strength, shade);
}

BlendRule::BlendRule(float strength, float shade) : _strength(strength), _shade(shade), _opaqueAlpha(256) {
    // 256 is above any byte alpha and means that no stamp pixel may be copied outright. It stays
    // so with a shade, where even full weight gives shaded colours rather than the stamp's bytes,
    // and for a strength that is zero, negative or NaN.
    if (shade != 1.f || !(strength > 0.f)) return;
    // Start just below 1 / strength and step to the exact threshold of the float rule.
    int alpha = std::clamp(static_cast<int>(std::min(1.f / strength, 256.f)) - 1, 1, 256);
    while (alpha > 1 && Weight(strength, alpha - 1) >= 1.f) --alpha;
    while (alpha < 256 && Weight(strength, alpha) < 1.f) ++alpha;
    // For strength 0.004 this is 250, as 249 * 0.004 is 0.996; for 0.001 even alpha 255 weighs
    // only 0.255, so the search ends at 256.
    _opaqueAlpha = alpha;
}

void BlendRectScalar(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows, const BlendRule& rule) {
    for (int row = 0; row < rows; ++row) {
        // Strides count pixels, hence the 4 for bytes.
        std::uint8_t* p = paint.pixels + static_cast<std::ptrdiff_t>(row) * paint.stride * 4;
        const std::uint8_t* s = stamp.pixels + static_cast<std::ptrdiff_t>(row) * stamp.stride * 4;
        for (int i = 0; i < columns; ++i) BlendOne(p + i * 4, s + i * 4, rule.strength(), rule.shade());
    }
}

#if TINTORA_VECTOR_BLEND

namespace {

// One colour channel of eight pixels (the byte at `Shift` of each 32-bit pixel), blended by the
// same float operations as BlendOne and put in place in `out`.
template <int Shift>
__attribute__((target("avx2"), always_inline)) inline __m256i BlendChannel(__m256i paint, __m256i stamp, __m256 t,
                                                                             __m256 shade, bool shaded, __m256i out) {
    const __m256i byteMask = _mm256_set1_epi32(0xff);
    const __m256 from = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(paint, Shift), byteMask));
    __m256 to = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(stamp, Shift), byteMask));
    if (shaded) to = _mm256_mul_ps(shade, to);
    // Multiply and add stay two separately rounded steps, as written in BlendOne; a fused one
    // could round differently and change a byte.
    const __m256 blended = _mm256_add_ps(from, _mm256_mul_ps(_mm256_sub_ps(to, from), t));
    return _mm256_or_si256(out, _mm256_slli_epi32(_mm256_cvttps_epi32(blended), Shift));
}

}  // namespace

// Eight pixels at a time. A stamp alpha of 0 leaves a pixel exactly as it was, and a weight of 1
// without shade gives the stamp's colour bytes exactly, so blocks made only of such pixels take a
// short cut with the same bytes.
__attribute__((target("avx2"))) void BlendRectVector(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows,
                                                    const BlendRule& rule) {
    const float strength = rule.strength();
    const float shade = rule.shade();
    const bool shaded = shade != 1.f;
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i zeroBits = _mm256_setzero_si256();
    const __m256i oneBits = _mm256_set1_epi32(1);
    const __m256i allBits = _mm256_set1_epi32(-1);
    // Partly covering stamp alphas a (0 < a < opaque) are those with a - 1 < opaque - 1.
    const __m256i partlyBelow = _mm256_set1_epi32(rule.opaqueAlpha() - 1);
    const __m256 vStrength = _mm256_set1_ps(strength);
    const __m256 vShade = _mm256_set1_ps(shade);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.f);
    for (int row = 0; row < rows; ++row) {
        std::uint8_t* paintRow = paint.pixels + static_cast<std::ptrdiff_t>(row) * paint.stride * 4;
        const std::uint8_t* stampRow = stamp.pixels + static_cast<std::ptrdiff_t>(row) * stamp.stride * 4;
        int i = 0;
        for (; i + 8 <= columns; i += 8) {
            auto* p = reinterpret_cast<__m256i*>(paintRow + i * 4);
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(stampRow + i * 4));
            if (_mm256_testz_si256(s, alphaMask)) continue;
            const __m256i d = _mm256_loadu_si256(p);
            const __m256i paintAlpha = _mm256_and_si256(d, alphaMask);
            const __m256i stampAlpha = _mm256_srli_epi32(s, 24);
            const __m256i keep =
                _mm256_or_si256(_mm256_cmpeq_epi32(paintAlpha, zeroBits), _mm256_cmpeq_epi32(stampAlpha, zeroBits));
            // With an opaque alpha of 250, stamp alpha 249 gives 248 < 249 and counts as partial,
            // while 250 does not. Stamp alpha 0 becomes -1 and passes this signed comparison too,
            // which is why the next test leaves out the pixels in keep.
            const __m256i partly = _mm256_cmpgt_epi32(partlyBelow, _mm256_sub_epi32(stampAlpha, oneBits));
            if (_mm256_testz_si256(_mm256_andnot_si256(keep, partly), allBits)) {
                // Colours come from the stamp and alpha from the paint; the blend then puts back
                // the whole pixels marked in keep.
                const __m256i copied = _mm256_or_si256(_mm256_andnot_si256(alphaMask, s), paintAlpha);
                _mm256_storeu_si256(p, _mm256_blendv_epi8(copied, d, keep));
                continue;
            }
            const __m256 weight =
                _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(vStrength, _mm256_cvtepi32_ps(stampAlpha)), zero), one);
            // Kept pixels get weight 0, so each channel comes out as its old value.
            const __m256 t = _mm256_andnot_ps(_mm256_castsi256_ps(keep), weight);
            __m256i out = paintAlpha;
            out = BlendChannel<0>(d, s, t, vShade, shaded, out);
            out = BlendChannel<8>(d, s, t, vShade, shaded, out);
            out = BlendChannel<16>(d, s, t, vShade, shaded, out);
            _mm256_storeu_si256(p, out);
        }
        for (; i < columns; ++i) BlendOne(paintRow + i * 4, stampRow + i * 4, strength, shade);
    }
}

bool HasVectorBlend() {
    // Queried on the first call and cached for later ones.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#else

void BlendRectVector(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows, const BlendRule& rule) {
    // Keeps the function callable on other processors, with the same bytes.
    BlendRectScalar(paint, stamp, columns, rows, rule);
}

bool HasVectorBlend() { return false; }

#endif

void BlendRect(PixelBlock paint, ConstPixelBlock stamp, int columns, int rows, const BlendRule& rule) {
    if (HasVectorBlend()) {
        BlendRectVector(paint, stamp, columns, rows, rule);
    } else {
        BlendRectScalar(paint, stamp, columns, rows, rule);
    }
}

}  // namespace Tintora::Detail
