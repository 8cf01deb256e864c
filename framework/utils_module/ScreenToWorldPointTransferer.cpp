/*
 * Turns pixels into a world point with the camera stored on waking, dropping the world z.
 */
#include "framework/utils_module/ScreenToWorldPointTransferer.h"

#include "engine/core/Log.h"

namespace Quen::CoreFramework::UtilsModule::Transferers {

Engine::Vector2 ScreenToWorldPointTransferer::Transfer(Engine::Vector2 valueToTransfer) {
    // Reads the stored reference and does not look up the main camera again, so a later main
    // camera is not picked up.
    Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) {
        Engine::Log::Error("[ScreenToWorldPointTransferer] No main camera", this);
        return Engine::Vector2::zero;
    }
    const Engine::Vector3 world = camera->ScreenToWorldPoint({valueToTransfer.x, valueToTransfer.y, 0});
    return {world.x, world.y};
}

}  // namespace Quen::CoreFramework::UtilsModule::Transferers
