#pragma once

#include <vector>

#include "engine/data/FieldTraitsFwd.h"
#include "engine/math/Color.h"

namespace Engine::Animation {

struct GradientColorKey {
    Color color = Color::white;  // its alpha is not used
    float time = 0.f;            // 0 .. 1
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;  // 0 .. 1
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // the value of the first key at or after the time
};

// Colour over a time of 0 to 1, from colour keys (red, green, blue) and alpha keys kept apart.
// Keys are kept sorted by time. Before the first key and after the last the end keys hold; with no
// key at all a channel set reads white (colours) or 1 (alpha). A new gradient is opaque white.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace Engine::Animation

namespace Engine {

// {"colorKeys": [{"color": "#FF0000", "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}, ...],
// "mode": "Blend"}. See docs/animation-format.md.
template <>
struct FieldTraits<Animation::Gradient> {
    static void Read(const Json& value, Animation::Gradient& out, ReadContext& context);
    static Json Write(const Animation::Gradient& gradient, WriteContext& context);
};

}  // namespace Engine
