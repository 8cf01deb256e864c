/*
 * Converts colours between RGB and HSV and formats them as text. RGBToHSV picks the largest
 * channel and leaves the arithmetic to one helper, and HSVToRGB rebuilds the channels from six hue
 * sectors.
 */
#include "engine/math/Color.h"

#include <ostream>

#include "engine/math/Detail/Format.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// The hue sector `offset` (0 red, 2 green, 4 blue) is the dominant channel's; the other two are
// given in hue order after it.
void HsvFromDominant(float offset, float dominant, float next, float previous, float& h, float& s, float& v) {
    v = dominant;
    // Black has no hue or saturation, and returning here avoids dividing by zero below.
    if (dominant == 0.f) {
        h = 0.f;
        s = 0.f;
        return;
    }
    const float range = dominant - Mathf::Min(next, previous);
    if (range != 0.f) {
        s = range / dominant;
        h = offset + (next - previous) / range;
    } else {
        s = 0.f;
        h = offset + (next - previous);
    }
    h /= 6.f;
    // Red with more blue than green gives a negative hue: (1, 0, 0.5) yields -0.5 / 6, about
    // -0.083, which wraps to 0.917.
    if (h < 0.f) h += 1.f;
}

}  // namespace

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    // The strict comparisons settle ties: grey, yellow and magenta take the red branch and cyan
    // the green one, so grey gets hue 0.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        HsvFromDominant(4.f, rgb.b, rgb.r, rgb.g, h, s, v);
    } else if (rgb.g > rgb.r) {
        HsvFromDominant(2.f, rgb.g, rgb.b, rgb.r, h, s, v);
    } else {
        HsvFromDominant(0.f, rgb.r, rgb.g, rgb.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.f};  // grey when unsaturated, black when v is 0
    if (s != 0.f && v != 0.f) {
        // For h = 0.25 with s and v at 1, scaled is 1.5, giving sector 1 and f = 0.5. There
        // `falling` is 0.5 and `low` is 0, so the result is (0.5, 1, 0).
        const float scaled = Mathf::Repeat(h, 1.f) * 6.f;
        const int sector = Mathf::FloorToInt(scaled);
        const float f = scaled - static_cast<float>(sector);
        const float low = v * (1.f - s);
        const float falling = v * (1.f - s * f);
        const float rising = v * (1.f - s * (1.f - f));
        switch (sector) {
            case 1:
                result = {falling, v, low};
                break;
            case 2:
                result = {low, v, rising};
                break;
            case 3:
                result = {low, falling, v};
                break;
            case 4:
                result = {rising, low, v};
                break;
            case 5:
                result = {v, low, falling};
                break;
            default:
                result = {v, rising, low};
                break;  // 0, and 6 when h rounds up to a full turn
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

std::string Color::ToString() const {
    // Three decimals are for reading: 0.1233 and 0.1234 both appear as 0.123.
    return Detail::FormatTuple("RGBA(", {r, g, b, a}, 3);
}

std::ostream& operator<<(std::ostream& out, Color c) {
    Detail::WriteShortestTuple(out, "RGBA(", {c.r, c.g, c.b, c.a});
    return out;
}

}  // namespace Engine
