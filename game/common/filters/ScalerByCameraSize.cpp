/*
 * Derives one uniform scale from the main camera's size and applies it to objects on request.
 * Initialize stores the scale, and both SetScale overloads use the stored value.
 */
#include "game/common/filters/ScalerByCameraSize.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::EndPattern {

void ScalerByCameraSize::Reflect(Engine::TypeBuilder<ScalerByCameraSize>& t) {
    // SetScale is overloaded, so each cast picks the version to bind.
    t.Field("_multiplier", &ScalerByCameraSize::_multiplier)
        .Method("Initialize", &ScalerByCameraSize::Initialize)
        .Method("SetScale", static_cast<void (ScalerByCameraSize::*)(Engine::Transform*)>(&ScalerByCameraSize::SetScale))
        .Method("SetScale", static_cast<void (ScalerByCameraSize::*)(Engine::GameObject*)>(&ScalerByCameraSize::SetScale));
}

void ScalerByCameraSize::Initialize() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        Engine::Log::Warning("[ScalerByCameraSize] No main camera: the scale stays " + std::to_string(_targetScale), this);
        return;
    }
    // Size 5 with multiplier 0.2 gives 1. After a zoom Initialize must run again.
    _targetScale = camera->orthographicSize() * _multiplier;
}

void ScalerByCameraSize::SetScale(Engine::Transform* target) {
    // Replaces the local scale on all three axes; null is ignored.
    if (target != nullptr) target->SetLocalScale({_targetScale, _targetScale, _targetScale});
}

void ScalerByCameraSize::SetScale(Engine::GameObject* target) {
    if (target != nullptr) SetScale(&target->transform());
}

}  // namespace Curova::EndPattern
