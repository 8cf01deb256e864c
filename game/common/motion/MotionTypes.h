#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Common {

// Registers the motion components ("Curova.Common.ClampedJumper", ...), their data assets
// ("Curova.Common.Data.*"), the position and rotation configurators
// ("Curova.Common.TransformModule.*"), the transform value swapper ("Common.*"), the rectangle
// renderer with its setters and proxies ("Curova.Common.RectangleRenderer.*") and the camera focus
// ("Curova.CameraFocus.*").
void RegisterMotionTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Common
