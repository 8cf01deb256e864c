#pragma once

#include "engine/math/Bounds.h"

namespace Quen::CoreFramework::UtilsModule::Screens {

// The world rectangle the main camera shows.
class ScreenBounds {
public:
    // Centre: the main camera's current position. Half extents: measured once per process, on the
    // first call that finds a main camera, from the screen corners at depth 0; later changes of
    // the camera's size or of the screen are not reflected. Without a main camera it logs a
    // warning and returns what it has (zero extents before the first measurement).
    static Engine::Bounds GetScreenBounds();

private:
    static Engine::Bounds _screenSize;
    static bool _measured;
};

}  // namespace Quen::CoreFramework::UtilsModule::Screens
