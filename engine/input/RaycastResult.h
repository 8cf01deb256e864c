#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::EventSystems {

// An object under a pointer, as a raycaster found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // Distance from the camera (colliders) or the raycaster's own depth measure.
    float distance = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // Draw order of what was hit, higher on top (see IDrawOrder).
    int sortingLayer = 0;
    int sortingOrder = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace Engine::EventSystems
