#pragma once

#include "engine/tween/Tweener.h"

namespace Engine {
class Camera;
}

namespace Engine::Tween {

// The camera's orthographic size (half the visible height in world units). Dies with the camera.
Tweener OrthoSize(Camera& camera, float end, float duration);

}  // namespace Engine::Tween
