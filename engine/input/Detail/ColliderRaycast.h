#pragma once

#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace Engine::EventSystems::Detail {

// Appends the objects of the 2D colliders under the screen point as the main camera sees them
// (between its clip planes, on every layer but "Ignore Raycast"), topmost first: higher sorting
// layer, higher sorting order, then nearer the camera. Nothing without a main camera.
void RaycastColliders(Vector2 screenPosition, std::vector<RaycastResult>& results);

}  // namespace Engine::EventSystems::Detail
