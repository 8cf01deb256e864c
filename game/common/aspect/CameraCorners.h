#pragma once

#include "engine/math/Vector2.h"

namespace Curova::Utils::AspectRatio {

// Four corners of a rectangle in world space.
struct CameraCorners {
    Engine::Vector2 LeftBottom;
    Engine::Vector2 LeftTop;
    Engine::Vector2 RightBottom;
    Engine::Vector2 RightTop;
};

}  // namespace Curova::Utils::AspectRatio
