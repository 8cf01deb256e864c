#include "game/common/animators/WatchingEyesPermissionSetter.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/WatchingEyesChannel.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour {

void WatchingEyesPermissionSetter::Reflect(Engine::TypeBuilder<WatchingEyesPermissionSetter>& t) {
    t.Base<ParameterSetters::ParameterBaseSetter>().Field("_isPermitted", &WatchingEyesPermissionSetter::_isPermitted);
}

void WatchingEyesPermissionSetter::UpdateParameter(Engine::Animation::Animator&, const Engine::Animation::AnimatorStateInfo&, int) {
    using Channel = WatchingEyes::Signals::WatchingEyesChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>().GetSignal<Channel::OnPermittedWatchSignal>().Dispatch(_isPermitted);
}

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::SignalsBehaviour
