/*
 * Keeps the current permission to watch and applies changes of it to one set of eyes. Signals
 * deliver both the permission and the eyes while the component is enabled; the permission is
 * stored for WatchingEyesFilter to read, and passed to the eyes only while they are meant to be
 * watching.
 */
#include "game/common/eyes/WatchingEyesPermission.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/WatchingEyesChannel.h"
#include "game/common/eyes/WatchingEyes.h"

namespace Curova::WatchingEyes {
namespace {

using Channel = Signals::WatchingEyesChannel;

Channel& WatchingEyesChannel() { return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>(); }

}  // namespace

void WatchingEyesPermission::Reflect(Engine::TypeBuilder<WatchingEyesPermission>& t) {
    t.Field("_watchingEyes", &WatchingEyesPermission::_watchingEyes)
        .Method("SetWatchingEyes", &WatchingEyesPermission::SetWatchingEyes)
        .Method("SetPremittedWatch", &WatchingEyesPermission::SetPremittedWatch)
        .Method("SetCurrentWatchingState", &WatchingEyesPermission::SetCurrentWatchingState);
}

void WatchingEyesPermission::OnEnable() {
    Channel& channel = WatchingEyesChannel();
    channel.GetSignal<Channel::OnSetWatchingEyes>().AddListener(this, &WatchingEyesPermission::SetWatchingEyes);
    channel.GetSignal<Channel::OnPermittedWatchSignal>().AddListener(this, &WatchingEyesPermission::SetPremittedWatch);
}

// Mirrors OnEnable pair by pair; a listener left behind would still be called while the component
// is disabled.
void WatchingEyesPermission::OnDisable() {
    Channel& channel = WatchingEyesChannel();
    channel.GetSignal<Channel::OnSetWatchingEyes>().RemoveListener(this, &WatchingEyesPermission::SetWatchingEyes);
    channel.GetSignal<Channel::OnPermittedWatchSignal>().RemoveListener(this, &WatchingEyesPermission::SetPremittedWatch);
}

// Null clears the reference, after which permission changes are only stored. The new eyes are not
// switched on or off here; that waits for the next permission signal.
void WatchingEyesPermission::SetWatchingEyes(WatchingEyes* eyes) {
    _watchingEyes = eyes != nullptr ? Engine::Ref<WatchingEyes>(*eyes) : Engine::Ref<WatchingEyes>();
}

void WatchingEyesPermission::SetPremittedWatch(bool permitted) {
    // Calls the eyes directly, so their _useSignalsForEnable flag plays no part. The value is not
    // compared with the old one, so a repeated true starts the fade in again.
    if (_currentState) {
        if (WatchingEyes* eyes = _watchingEyes.Get()) {
            if (permitted) {
                eyes->EnableWatch();
            } else {
                eyes->DisableWatch();
            }
        }
    }
    _permissionState = permitted;
}

}  // namespace Curova::WatchingEyes
