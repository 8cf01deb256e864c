/*
 * Turns a moment in an animator state into a signal: UpdateParameter dispatches ClosedMouthSignal
 * on the fox's channel, and an enabled FoxAnimator answers by turning its mouth layer off.
 */
#include "game/common/animators/ClosedMouthSignalDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/HeroFoxChannel.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour {

void ClosedMouthSignalDispatcher::Reflect(Engine::TypeBuilder<ClosedMouthSignalDispatcher>& t) {
    t.Base<ParameterSetters::ParameterBaseSetter>();
}

// All arguments are ignored and the signal carries no data, so a listener cannot tell which
// animator sent it.
void ClosedMouthSignalDispatcher::UpdateParameter(Engine::Animation::Animator&, const Engine::Animation::AnimatorStateInfo&, int) {
    using Channel = AnimatorModule::Heroes::Fox::HeroFoxChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>().GetSignal<Channel::ClosedMouthSignal>().Dispatch();
}

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour
