#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Animation {
class AnimationClip;
class Animator;
}  // namespace Engine::Animation

namespace Curova::Menu {

// Plays an animated decoration of the menu when it is tapped, and ignores taps until the
// animation's clip has played through.
class MenuInteractableCooler : public Engine::Behaviour, public Engine::EventSystems::IPointerClickHandler {
public:
    static void Reflect(Engine::TypeBuilder<MenuInteractableCooler>& t);

    void OnPointerClick(Engine::EventSystems::PointerEventData& eventData) override;

    bool isPlaying() const { return _isPlaying; }

private:
    // Fires the trigger, waits the clip's length of game time, then takes taps again.
    Engine::Async::Task<> PlayAsync();

    std::string _animationTrigger;
    Engine::Ref<Engine::Animation::Animator> _animator;
    Engine::Ref<Engine::Animation::AnimationClip> _animationClip;
    bool _isPlaying = false;
};

}  // namespace Curova::Menu
