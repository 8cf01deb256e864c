#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Animation {
class Animator;
}

namespace Curova::AnimatorBehaviours {

// Turns layers of an animator on (weight 1) and off (weight 0) by name.
class AnimatorLayerSwitcher : public Engine::Behaviour {
public:
    static constexpr float FullWeight = 1.f;
    static constexpr float ZeroWeight = 0.f;

    static void Reflect(Engine::TypeBuilder<AnimatorLayerSwitcher>& t);

    // A name the controller lacks is logged by the animator and changes nothing.
    void SwitchLayer(const std::string& layerName, bool enable);

private:
    Engine::Ref<Engine::Animation::Animator> _animatorController;
};

}  // namespace Curova::AnimatorBehaviours
