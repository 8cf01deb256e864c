/*
 * Sends the show and hide signals on the common channel from methods that scene events can call by
 * name, so the caller needs no reference to a spot.
 */
#include "game/elephant/InjectionSpotSignalsDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/CommonChannel.h"

namespace Curova::Elephant {

using Common::CommonChannel;
using Quen::SimpleIoC::Modules::Signals::Bus;

void InjectionSpotSignalsDispatcher::Reflect(Engine::TypeBuilder<InjectionSpotSignalsDispatcher>& t) {
    t.Method("DispatchShow", &InjectionSpotSignalsDispatcher::DispatchShow)
        .Method("DispatchHide", &InjectionSpotSignalsDispatcher::DispatchHide);
}

void InjectionSpotSignalsDispatcher::DispatchShow() {
    // Carries no data, so it does not pick out one spot: whichever listeners are attached now
    // respond.
    Bus::GetChannel<CommonChannel>().GetSignal<CommonChannel::ShowInjectionSpotSignal>().Dispatch();
}

void InjectionSpotSignalsDispatcher::DispatchHide() {
    Bus::GetChannel<CommonChannel>().GetSignal<CommonChannel::HideInjectionSpotSignal>().Dispatch();
}

}  // namespace Curova::Elephant
