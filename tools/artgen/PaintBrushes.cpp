// The paint activity's brushes and patterns, and the dot its particles are made of. Brushes are
// white shapes (the paint surface recolours them) whose alpha is their coverage; patterns are
// tiled under the wipe brushes.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/artgen/Paint.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// A repeatable number in [0, 1) for the pixel (x, y) of a pattern, different for each `salt`.
double Noise(int x, int y, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Distance of the pixel's centre from the canvas centre, as a fraction of half its width.
double RadiusAt(const Canvas& canvas, int x, int y) {
    const double c = canvas.width() / 2.0;
    return std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
}

}  // namespace

void DrawPaintDot(Canvas& canvas) {
    canvas.SetPixels([&canvas](int x, int y) {
        const double r = RadiusAt(canvas, x, y);
        return Rgba{1, 1, 1, std::clamp(1 - r * r, 0.0, 1.0)};
    });
}

// Opaque in the inner third, fading smoothly to nothing at the rim.
void DrawSoftBrush(Canvas& canvas) {
    canvas.SetPixels([&canvas](int x, int y) {
        const double t = std::clamp((RadiusAt(canvas, x, y) - 0.35) / 0.65, 0.0, 1.0);
        return Rgba{1, 1, 1, 1 - t * t * (3 - 2 * t)};
    });
}

// Fine specks, denser in the middle: a spray can's mist.
void DrawSprayBrush(Canvas& canvas) {
    canvas.SetPixels([&canvas](int x, int y) {
        const double r = RadiusAt(canvas, x, y);
        const bool speck = r < 1 && Noise(x, y, 1) < 0.45 * (1 - r);
        return Rgba{1, 1, 1, speck ? 0.6 + 0.4 * Noise(x, y, 2) : 0.0};
    });
}

void DrawStarBrush(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    PathStar(canvas.context(), c, c, c * 0.96, c * 0.42, 5);
    Fill(canvas.context(), Hex(0xFFFFFF));
}

void DrawHeartBrush(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    PathHeart(canvas.context(), c, c * 0.2, c * 1.6);
    Fill(canvas.context(), Hex(0xFFFFFF));
}

// Railway sleepers: bars across with two rails along them, transparent between.
void DrawRailPattern(Canvas& canvas) {
    const int w = canvas.width();
    canvas.SetPixels([w](int x, int y) {
        const bool sleeper = y % (w / 4) < w / 12;
        const bool rail = std::abs(x - w / 4) < w / 20 || std::abs(x - 3 * w / 4) < w / 20;
        return Rgba{1, 1, 1, sleeper || rail ? 1.0 : 0.0};
    });
}

// Grains whose red runs from 150 to 250: the sand brush shades the paint colour by red / 200.
void DrawSandPattern(Canvas& canvas) {
    canvas.SetPixels([](int x, int y) {
        const double grain = 0.6 + 0.4 * Noise(x / 2, y / 2, 3);
        return Rgba{grain * 250 / 255.0, grain * 220 / 255.0, grain * 160 / 255.0, 1};
    });
}

// Diagonal bands of the rainbow's colours with white polka dots.
void DrawRainbowPattern(Canvas& canvas) {
    const Rgba bands[] = {Hex(0xFF5A5F), Hex(0xFFA64D), Hex(0xFFE14D), Hex(0x6BD66B), Hex(0x4DB8FF), Hex(0x9D7BFF)};
    const int w = canvas.width();
    canvas.SetPixels([&bands, w](int x, int y) {
        const int band = ((x + y) * 6 / w) % 6;
        const int cell = w / 4;
        const double dx = x % cell + 0.5 - cell / 2.0, dy = y % cell + 0.5 - cell / 2.0;
        return std::hypot(dx, dy) < cell * 0.18 ? Hex(0xFFFFFF) : bands[band];
    });
}

}  // namespace Artgen
