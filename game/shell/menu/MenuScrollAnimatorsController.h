#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include "engine/anim/Animator.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Menu::Scrolling {

// Lets only the carousel's characters on screen animate. Every frame each animator is enabled
// exactly when its item (the animator's parent) lies within half the main camera's width plus
// `_edgeExtendValue` of the centre, given the row's local x (`_observableTransform`).
class MenuScrollAnimatorsController : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<MenuScrollAnimatorsController>& t);

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> _observableTransform;
    float _edgeExtendValue = 0;
    std::vector<Engine::Ref<Engine::Animation::Animator>> _animators;
    // Per animator: the row's local x at which its item is centred.
    std::vector<float> _parentsXPositionInverted;
    float _cameraWidth = 0;
    float _cameraWidthHalfed = 0;
};

}  // namespace Curova::Menu::Scrolling
