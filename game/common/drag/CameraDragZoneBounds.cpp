/*
 * Derives a drag zone from the main camera's orthographic view each time it is asked, so changes
 * of size, aspect or position show in the next result.
 */
#include "game/common/drag/CameraDragZoneBounds.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::DragAndDrop::DragZones {

void CameraDragZoneBounds::Reflect(Engine::TypeBuilder<CameraDragZoneBounds>& t) {
    t.Field("_offset", &CameraDragZoneBounds::_offset);
}

Engine::Bounds CameraDragZoneBounds::GetDragZoneBounds() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        Engine::Log::Error("[CameraDragZoneBounds] No main camera: the zone is empty", this);
        return {};
    }
    const float height = CameraHeightMultiplier * camera->orthographicSize();
    // Size 5, aspect 16/9 and offset (1, 0) give height 10 and width 17.78 - 1 = 16.78.
    const Engine::Vector3 size(height * camera->aspect() - _offset.x, height - _offset.y, 0);
    return {camera->transform().position(), size};
}

}  // namespace Curova::DragAndDrop::DragZones
