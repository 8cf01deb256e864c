#pragma once

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"

namespace Engine {

// A colour with one byte per channel (texture pixels). Converts implicitly to and from Color:
// byte / 255 one way; the other clamps each channel to [0, 1], multiplies by 255 and rounds half to
// even. == is exact.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t rValue, std::uint8_t gValue, std::uint8_t bValue, std::uint8_t aValue)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}
    Color32(Color c);
    constexpr operator Color() const {
        return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
                static_cast<float>(a) / 255.f};
    }

    // 0 to 3 are r, g, b, a; anything else is a programming error.
    constexpr std::uint8_t& operator[](int index) {
        assert(index >= 0 && index < 4 && "Color32 index must be 0 (r) to 3 (a)");
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
    }
    constexpr std::uint8_t operator[](int index) const {
        assert(index >= 0 && index < 4 && "Color32 index must be 0 (r) to 3 (a)");
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
    }

    // Per channel a + (b - a) * t truncated towards zero; t clamped to [0, 1].
    static Color32 Lerp(Color32 from, Color32 to, float t);
    // Lerp without the clamp. A channel that leaves [0, 255] wraps modulo 256
    // (300 -> 44); NaN gives 0.
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

    // "RGBA(r, g, b, a)": "RGBA(255, 0, 0, 255)".
    std::string ToString() const;

    friend constexpr bool operator==(Color32 x, Color32 y) = default;
    friend std::ostream& operator<<(std::ostream& out, Color32 c);
};

}  // namespace Engine
