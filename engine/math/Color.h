#pragma once

#include <cassert>
#include <iosfwd>
#include <string>

#include "engine/math/Vector4.h"

namespace Engine {

// A colour with float channels, nominally in [0, 1] (HDR values above 1 are allowed), in the
// colour space the content was authored in (no gamma conversion here). == is approximate like
// Vector4's. Converts implicitly to and from Vector4 (r, g, b, a as x, y, z, w).
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    // Transparent black.
    constexpr Color() = default;
    constexpr Color(float rValue, float gValue, float bValue, float aValue = 1.f)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // Not pure yellow: (1, 235/255, 4/255, 1).
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // 0 to 3 are r, g, b, a; anything else is a programming error.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4 && "Color index must be 0 (r) to 3 (a)");
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4 && "Color index must be 0 (r) to 3 (a)");
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
    }

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }

    // Every channel, alpha included; t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        t = t < 0.f ? 0.f : t > 1.f ? 1.f : t;
        return LerpUnclamped(from, to, t);
    }
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Hue, saturation and value, each in [0, 1] for a colour in [0, 1] (value is the largest
    // channel, so it exceeds 1 for HDR colours). Alpha is ignored.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // The opaque colour of hue h (wrapped into [0, 1)), saturation s and value v. With hdr false the
    // channels are clamped to [0, 1]; with hdr true a value above 1 gives channels above 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // "RGBA(r, g, b, a)" with three decimals: "RGBA(1.000, 0.000, 0.000, 1.000)".
    std::string ToString() const;

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Component-wise (tinting).
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator*(float d, Color c) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator/(Color c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator-=(Color other) { return *this = *this - other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    // Writes the channels at full precision, for diagnostics.
    friend std::ostream& operator<<(std::ostream& out, Color c);
};

inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::red{1.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::green{0.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::blue{0.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::yellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
inline constexpr Color Color::cyan{0.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::magenta{1.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::clear{0.f, 0.f, 0.f, 0.f};

}  // namespace Engine
