#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/utils_module/IValueTransferer.h"

namespace Quen::CoreFramework::UtilsModule::Transferers {

// Converts a screen point in pixels (depth 0) to the world point under it, through the main camera
// of the moment the component woke. Without that camera it logs an error and returns zero.
class ScreenToWorldPointTransferer : public Engine::Behaviour,
                                     public IValueTransferer<Engine::Vector2, Engine::Vector2> {
public:
    void Awake() override { _mainCamera = Engine::Camera::main(); }
    Engine::Vector2 Transfer(Engine::Vector2 valueToTransfer) override;

private:
    Engine::Ref<Engine::Camera> _mainCamera;
};

}  // namespace Quen::CoreFramework::UtilsModule::Transferers
