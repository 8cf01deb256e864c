#pragma once

#include "engine/core/Behaviour.h"
#include "game/common/drag/IDragZoneBounds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop::DragZones {

// The main camera's view as a zone, narrowed by _offset in all (half on each side): full width
// CameraHeightMultiplier x size x aspect - offset x, full height CameraHeightMultiplier x size -
// offset y, centred on the camera, no depth. Empty, with an error, without a main camera.
class CameraDragZoneBounds : public Engine::Behaviour, public IDragZoneBounds {
public:
    static constexpr float CameraHeightMultiplier = 2;

    static void Reflect(Engine::TypeBuilder<CameraDragZoneBounds>& t);

    Engine::Bounds GetDragZoneBounds() override;
    void ChangeOffset(Engine::Vector2 offset) override { _offset = offset; }

private:
    Engine::Vector2 _offset;
};

}  // namespace Curova::DragAndDrop::DragZones
