/*
 * Declares a state behaviour that sends a signal where its sibling setters write a parameter; it
 * overrides just the action and leaves the timing to its base.
 */
#pragma once

#include "game/common/animators/ParameterBaseSetter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour {

// Reports that the fox's mouth has closed (HeroFoxChannel.ClosedMouthSignal).
class ClosedMouthSignalDispatcher : public ParameterSetters::ParameterBaseSetter {
public:
    static void Reflect(Engine::TypeBuilder<ClosedMouthSignalDispatcher>& t);

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                         int layerIndex) override;
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour
