#include "game/common/aspect/CameraBorders.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Curova::Utils::AspectRatio {
namespace {

CameraCorners CornersBetween(const Engine::Camera& camera, Engine::Vector2 low, Engine::Vector2 high) {
    const Engine::Vector3 a = camera.ScreenToWorldPoint(Engine::Vector3(low.x, low.y, 0));
    const Engine::Vector3 b = camera.ScreenToWorldPoint(Engine::Vector3(high.x, high.y, 0));
    return {{a.x, a.y}, {a.x, b.y}, {b.x, a.y}, {b.x, b.y}};
}

}  // namespace

CameraBorders::CameraBorders() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        Engine::Log::Warning("[CameraBorders] No main camera: the borders are all zero");
        return;
    }
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    _cameraRect = CornersBetween(*camera, {0, 0}, {width, height});
    const Engine::Rect safe = Engine::Screen::safeArea();
    _safeAreaRect = CornersBetween(*camera, safe.min(), safe.min() + safe.size());
}

}  // namespace Curova::Utils::AspectRatio
