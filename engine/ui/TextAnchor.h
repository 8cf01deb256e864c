#pragma once

namespace Engine::UI {

// Where content sits in a rectangle: rows upper, middle, lower; columns left, center, right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0, 0.5 or 1 along an axis: horizontally left to right; vertically top to bottom.
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

}  // namespace Engine::UI
