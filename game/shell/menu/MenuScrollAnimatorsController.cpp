/*
 * Switches animators on and off by how far their parent items stand from the screen centre. Start
 * measures the main camera once and stores each parent's negated local x in a list parallel to
 * _animators; Update compares the row's x with those stored values. A later change of camera size
 * or item position is therefore not picked up.
 */
#include "game/shell/menu/MenuScrollAnimatorsController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Menu::Scrolling {

void MenuScrollAnimatorsController::Reflect(Engine::TypeBuilder<MenuScrollAnimatorsController>& t) {
    t.Field("_observableTransform", &MenuScrollAnimatorsController::_observableTransform)
        .Field("_edgeExtendValue", &MenuScrollAnimatorsController::_edgeExtendValue)
        .Field("_animators", &MenuScrollAnimatorsController::_animators);
}

void MenuScrollAnimatorsController::Start() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        Engine::Log::Error("[MenuScrollAnimatorsController] No main camera: every animator keeps running", this);
        SetEnabled(false);
        return;
    }
    _cameraWidth = 2 * camera->orthographicSize() * camera->aspect();
    _cameraWidthHalfed = _cameraWidth * 0.5f + _edgeExtendValue;
    _parentsXPositionInverted.clear();
    for (const auto& animator : _animators) {
        const Engine::Transform* parent = animator ? animator->transform().parent() : nullptr;
        // A missing animator or parent still gets an entry, so index i means the same animator in
        // both lists.
        _parentsXPositionInverted.push_back(parent != nullptr ? -parent->localPosition().x : 0.f);
    }
}

void MenuScrollAnimatorsController::Update() {
    const Engine::Transform* observed = _observableTransform.Get();
    if (observed == nullptr) return;
    const float row = observed->localPosition().x;
    for (std::size_t i = 0; i < _animators.size() && i < _parentsXPositionInverted.size(); ++i) {
        Engine::Animation::Animator* animator = _animators[i].Get();
        if (animator == nullptr) continue;
        const float centred = _parentsXPositionInverted[i];
        // With a half width of 9.9 and the row at 0, an item at -5 passes (-4.9 < 0 < 14.9), while
        // one at 10 fails because -10 + 9.9 is below 0.
        animator->SetEnabled(centred - _cameraWidthHalfed < row && row < centred + _cameraWidthHalfed);
    }
}

}  // namespace Curova::Menu::Scrolling
