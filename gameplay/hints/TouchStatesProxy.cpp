/*
 * Turns the flag carried by TouchedSignal into one of two events without arguments. RegisterTouch
 * is the listener, attached in OnEnable and detached in OnDisable, so signals sent while the
 * component is disabled raise nothing.
 */
#include "gameplay/hints/TouchStatesProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "gameplay/hints/TouchStatesChannel.h"

namespace HintFramework::CoreModule::Touching {
namespace {

using Messaging::TouchStatesChannel;

// The function shares its name with the signal type, which is therefore written with its channel
// in front.
TouchStatesChannel::TouchedSignal& TouchedSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TouchStatesChannel>()
        .GetSignal<TouchStatesChannel::TouchedSignal>();
}

}  // namespace

void TouchStatesProxy::Reflect(Engine::TypeBuilder<TouchStatesProxy>& t) {
    // RegisterTouch is also reachable by name, so an event can report a touch without going
    // through the channel.
    t.Field("_simpleTouched", &TouchStatesProxy::_simpleTouched)
        .Field("_interactiveTouched", &TouchStatesProxy::_interactiveTouched)
        .Method("RegisterTouch", &TouchStatesProxy::RegisterTouch);
}

void TouchStatesProxy::RegisterTouch(bool interactive) {
    if (interactive) {
        _interactiveTouched.Invoke();
    } else {
        _simpleTouched.Invoke();
    }
}

void TouchStatesProxy::OnEnable() {
    TouchedSignal().AddListener(this, &TouchStatesProxy::RegisterTouch);
}

void TouchStatesProxy::OnDisable() {
    TouchedSignal().RemoveListener(this, &TouchStatesProxy::RegisterTouch);
}

}  // namespace HintFramework::CoreModule::Touching
