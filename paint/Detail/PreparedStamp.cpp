#include "paint/Detail/PreparedStamp.h"

#include <algorithm>
#include <cassert>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Tintora::Detail {

void PreparedStamp::Prepare(std::span<const std::uint8_t> pixels, int width, int height, const BlendRule& rule) {
    assert(rule.shade() == 1.f && "a prepared stamp blends without shade; use BlendRect for shaded stamps");
    assert(pixels.size() == static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4 &&
           "a stamp needs width * height * 4 bytes");
    Reset();
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    _stride = width + 8;
    _strength = rule.strength();
    const std::size_t count = static_cast<std::size_t>(_stride) * static_cast<std::size_t>(height);
    _pixels.assign(count * 4, 0);
    _planes.assign(count * 4, 0.f);
    _spans.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        RowSpan span{width, 0, 0, 0};
        int runBegin = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* s = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(_stride) + static_cast<std::size_t>(x);
            std::copy_n(s, 4, &_pixels[i * 4]);
            float* planes = &_planes[static_cast<std::size_t>(y) * static_cast<std::size_t>(_stride) * 4 + static_cast<std::size_t>(x)];
            const float weight = s[3] == 0 ? 0.f : std::clamp(_strength * static_cast<float>(s[3]), 0.f, 1.f);
            planes[0] = s[0];
            planes[_stride] = s[1];
            planes[2 * _stride] = s[2];
            planes[3 * _stride] = weight;
            if (s[3] != 0) {
                span.begin = std::min(span.begin, x);
                span.end = x + 1;
            }
            if (weight != 1.f) {
                runBegin = x + 1;
            } else if (x + 1 - runBegin > span.opaqueEnd - span.opaqueBegin) {
                span.opaqueBegin = runBegin;
                span.opaqueEnd = x + 1;
            }
        }
        _spans[static_cast<std::size_t>(y)] = span.end == 0 ? RowSpan{} : span;
    }
}

void PreparedStamp::Reset() {
    _width = _height = _stride = 0;
    _pixels.clear();
    _planes.clear();
    _spans.clear();
}

void PreparedStamp::Blend(PixelBlock paint, int paintRoom, int column, int row, int columns, int rows) const {
    assert(column >= 0 && row >= 0 && column + columns <= _width && row + rows <= _height &&
           "the part blended must lie inside the stamp");
    assert(paintRoom >= columns && "the paint rows must hold the part blended");
    if (HasVectorBlend()) {
        BlendVector(paint, paintRoom, column, row, columns, rows);
    } else {
        BlendScalar(paint, column, row, columns, rows);
    }
}

void PreparedStamp::BlendScalar(PixelBlock paint, int column, int row, int columns, int rows) const {
    const std::uint8_t* first = _pixels.data() + (static_cast<std::ptrdiff_t>(row) * _stride + column) * 4;
    BlendRectScalar(paint, {first, _stride}, columns, rows, BlendRule(_strength));
}

#if defined(__x86_64__)

namespace {

// One row of the stamp: its four planes, `stride` floats apart, and its bytes.
struct Planes {
    const float* red;
    std::ptrdiff_t stride;
    const std::uint8_t* pixels;
};

// One colour channel of eight paint pixels: `pick` moves the channel's byte of each pixel to the
// low byte of its lane (zeroing the rest); the blended byte goes back `Shift` bits up in `out`.
template <int Shift>
__attribute__((target("avx2"), always_inline)) inline __m256i BlendChannel(__m256i paint, __m256i pick, __m256 to, __m256 t,
                                                                             __m256i out) {
    const __m256 from = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(paint, pick));
    const __m256 blended = _mm256_add_ps(from, _mm256_mul_ps(_mm256_sub_ps(to, from), t));
    return _mm256_or_si256(out, _mm256_slli_epi32(_mm256_cvttps_epi32(blended), Shift));
}

// The shuffle that moves byte `channel` of each 32-bit lane to its low byte and clears the others.
__attribute__((target("avx2"), always_inline)) inline __m256i PickChannel(char channel) {
    const char z = static_cast<char>(0x80);
    return _mm256_setr_epi8(channel, z, z, z, static_cast<char>(channel + 4), z, z, z, static_cast<char>(channel + 8), z, z, z,
                            static_cast<char>(channel + 12), z, z, z, channel, z, z, z, static_cast<char>(channel + 4), z, z, z,
                            static_cast<char>(channel + 8), z, z, z, static_cast<char>(channel + 12), z, z, z);
}

template <bool Masked>
__attribute__((target("avx2"), always_inline)) inline __m256i LoadPaint(const std::uint8_t* paint, __m256i mask) {
    if constexpr (Masked) return _mm256_maskload_epi32(reinterpret_cast<const int*>(paint), mask);
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(paint));
}

template <bool Masked>
__attribute__((target("avx2"), always_inline)) inline void StorePaint(std::uint8_t* paint, __m256i mask, __m256i value) {
    if constexpr (Masked) {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(paint), mask, value);
    } else {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(paint), value);
    }
}

// Eight paint pixels at `paint` under the stamp's pixels `x` to `x + 7`, by the same float
// operations as BlendPixel (a weight of 0 leaves a pixel exactly as it was). Masked, it reads and
// writes only the paint pixels of `mask`.
template <bool Masked>
__attribute__((target("avx2"), always_inline)) inline void BlendEight(std::uint8_t* paint, const Planes& planes, int x,
                                                                        __m256i mask) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i d = LoadPaint<Masked>(paint, mask);
    const __m256i paintAlpha = _mm256_and_si256(d, alphaMask);
    const __m256i transparent = _mm256_cmpeq_epi32(paintAlpha, _mm256_setzero_si256());
    const __m256 t = _mm256_andnot_ps(_mm256_castsi256_ps(transparent), _mm256_loadu_ps(planes.red + 3 * planes.stride + x));
    __m256i out = paintAlpha;
    out = BlendChannel<0>(d, PickChannel(0), _mm256_loadu_ps(planes.red + x), t, out);
    out = BlendChannel<8>(d, PickChannel(1), _mm256_loadu_ps(planes.red + planes.stride + x), t, out);
    out = BlendChannel<16>(d, PickChannel(2), _mm256_loadu_ps(planes.red + 2 * planes.stride + x), t, out);
    StorePaint<Masked>(paint, mask, out);
}

// Eight pixels of weight 1: the stamp's colour bytes, which the blend gives exactly.
__attribute__((target("avx2"), always_inline)) inline void CopyEight(std::uint8_t* paint, const Planes& planes, int x) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i d = LoadPaint<false>(paint, alphaMask);
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(planes.pixels + x * 4));
    const __m256i paintAlpha = _mm256_and_si256(d, alphaMask);
    const __m256i transparent = _mm256_cmpeq_epi32(paintAlpha, _mm256_setzero_si256());
    StorePaint<false>(paint, alphaMask,
                      _mm256_blendv_epi8(_mm256_or_si256(_mm256_andnot_si256(alphaMask, s), paintAlpha), d, transparent));
}

}  // namespace

// Row by row over the stamp's visible span, eight pixels at a time. The last block of a row may
// reach past the span: its extra pixels have weight 0 (the planes' room is transparent) and are
// written back as they were, unless the paint row ends there, when the block is masked.
__attribute__((target("avx2"))) void PreparedStamp::BlendVector(PixelBlock paint, int paintRoom, int column, int row,
                                                               int columns, int rows) const {
    const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const RowSpan* span = &_spans[static_cast<std::size_t>(row)];
    Planes planes{&_planes[static_cast<std::size_t>(row) * static_cast<std::size_t>(_stride) * 4], _stride,
                  &_pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(_stride) * 4]};
    // Paint pixel of stamp column x: paintRow + (x - column) * 4.
    std::uint8_t* paintRow = paint.pixels;
    for (int y = 0; y < rows; ++y, ++span, planes.red += 4 * _stride, planes.pixels += 4 * _stride, paintRow += paint.stride * 4) {
        const int begin = std::max(span->begin, column);
        const int end = std::min(span->end, column + columns);
        if (begin >= end) continue;
        int x = begin;
        for (; x + 8 <= end; x += 8) {
            std::uint8_t* p = paintRow + (x - column) * 4;
            if (x >= span->opaqueBegin && x + 8 <= span->opaqueEnd) {
                CopyEight(p, planes, x);
            } else {
                BlendEight<false>(p, planes, x, laneIndex);
            }
        }
        if (x == end) continue;
        std::uint8_t* p = paintRow + (x - column) * 4;
        if (end == span->end && x - column + 8 <= paintRoom) {
            BlendEight<false>(p, planes, x, laneIndex);
        } else {
            BlendEight<true>(p, planes, x, _mm256_cmpgt_epi32(_mm256_set1_epi32(end - x), laneIndex));
        }
    }
}

#else

void PreparedStamp::BlendVector(PixelBlock paint, int, int column, int row, int columns, int rows) const {
    BlendScalar(paint, column, row, columns, rows);
}

#endif

}  // namespace Tintora::Detail
