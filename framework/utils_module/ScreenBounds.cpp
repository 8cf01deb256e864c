/*
 * Builds the rectangle from two parts with different lifetimes: half extents cached in static
 * state behind a flag, and a centre refreshed on each call that finds a camera.
 */
#include "framework/utils_module/ScreenBounds.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Quen::CoreFramework::UtilsModule::Screens {

Engine::Bounds ScreenBounds::_screenSize;
bool ScreenBounds::_measured = false;

Engine::Bounds ScreenBounds::GetScreenBounds() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        Engine::Log::Warning("[ScreenBounds] No main camera");
        return _screenSize;
    }
    if (!_measured) {
        const Engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
        const Engine::Vector3 high = camera->ScreenToWorldPoint(
            {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()), 0});
        // Half the distance between opposite screen corners: corners at y -5 and 5 give (5 - -5) /
        // 2 = 5.
        _screenSize.extents = {(high.x - low.x) / 2, (high.y - low.y) / 2, 0};
        // Set only after a measurement, so a call that finds no camera leaves the measuring to a
        // later one.
        _measured = true;
    }
    _screenSize.center = camera->transform().position();
    return _screenSize;
}

}  // namespace Quen::CoreFramework::UtilsModule::Screens
