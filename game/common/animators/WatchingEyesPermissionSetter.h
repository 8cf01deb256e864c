#pragma once

#include "game/common/animators/ParameterBaseSetter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour {

// Tells the watching-eyes permissions whether the character's state allows watching
// (OnPermittedWatchSignal with _isPermitted).
class WatchingEyesPermissionSetter : public ParameterSetters::ParameterBaseSetter {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyesPermissionSetter>& t);

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                         int layerIndex) override;

private:
    bool _isPermitted = false;
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour
