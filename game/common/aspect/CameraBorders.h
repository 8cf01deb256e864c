#pragma once

#include "game/common/aspect/CameraCorners.h"

namespace Curova::Utils::AspectRatio {

// The corners of the whole screen and of its safe area in world space, through the main camera,
// taken once when it is made (all zero, with one warning, without a main camera).
class CameraBorders {
public:
    CameraBorders();

    const CameraCorners& GetCameraRect() const { return _cameraRect; }
    const CameraCorners& GetSafeAreaRect() const { return _safeAreaRect; }

private:
    CameraCorners _cameraRect;
    CameraCorners _safeAreaRect;
};

}  // namespace Curova::Utils::AspectRatio
