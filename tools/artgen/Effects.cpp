// Full-screen effects.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Paint.h"
#include "tools/artgen/Pictures.h"

namespace Artgen {

// Dark (0) at the middle, light (1) at the corners, in both grey level and alpha: the transition
// covers where the mask is below its value, so a growing value makes a growing disc.
void DrawTransitionMask(Canvas& canvas) {
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double corner = std::hypot(cx, cy);
    canvas.SetPixels([&](int x, int y) {
        const double t = std::min(1.0, std::hypot(x + 0.5 - cx, y + 0.5 - cy) / corner);
        return Rgba{t, t, t, t};
    });
}

}  // namespace Artgen
