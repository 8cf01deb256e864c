#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class GameObject;
class Material;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Engine::UI {
class Image;
}

namespace Curova::Transitions {

class RoundTransitionData;

// A full-screen transition: a user-interface image showing the transition material covers the
// screen through a round, textured mask that opens or closes. Hidden (image disabled, mask value
// at its minimum) -> showing -> shown (_onShowed) -> hiding -> hidden (_onHided). A show or hide
// started while another runs continues from the current mask value; the interrupted one never
// fires its event.
class RoundTransition : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RoundTransition>& t);

    RoundTransition();
    ~RoundTransition() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Covers the screen; fires _onShowed when it is covered. Before Start, nothing happens.
    void Show();
    // Uncovers it (for the whole duration, also from hidden); fires _onHided when it is open.
    void Hide();
    void SetTransitionImageState(bool enabled);

    // The component's own copy of the transition material; null before Start.
    Engine::Material* material() const { return _material.get(); }

private:
    // Tweens the mask value from where it is to `target`, replacing the running tween.
    void AnimateMask(float target, Engine::Tween::Ease ease, std::function<void()> onComplete);

    Engine::Ref<RoundTransitionData> _transitionData;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::UI::Image> _transitionImage;
    Engine::Event<> _onShowed;
    Engine::Event<> _onHided;
    int _maskValue = 0;
    int _maskSpread = 0;
    int _maskTex = 0;
    int _transitionColor = 0;
    Engine::Tween::Tweener _effectAnimationTween;
    std::unique_ptr<Engine::Material> _material;
};

}  // namespace Curova::Transitions
