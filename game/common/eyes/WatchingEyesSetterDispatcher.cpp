/*
 * Announces over the shared channel which eyes are to be governed, so the sender needs no
 * reference to the WatchingEyesPermission that listens.
 */
#include "game/common/eyes/WatchingEyesSetterDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/WatchingEyesChannel.h"
#include "game/common/eyes/WatchingEyes.h"

namespace Curova::WatchingEyes {

void WatchingEyesSetterDispatcher::Reflect(Engine::TypeBuilder<WatchingEyesSetterDispatcher>& t) {
    t.Field("_watchingEyes", &WatchingEyesSetterDispatcher::_watchingEyes)
        .Method("Dispatch", &WatchingEyesSetterDispatcher::Dispatch)
        .Method("DispatchSetWatchingEyes", &WatchingEyesSetterDispatcher::DispatchSetWatchingEyes);
}

// The pointer is passed on unchecked; a null makes a listening WatchingEyesPermission drop its
// eyes. Only components enabled at that moment hear it.
void WatchingEyesSetterDispatcher::DispatchSetWatchingEyes(WatchingEyes* eyes) {
    using Channel = Signals::WatchingEyesChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>().GetSignal<Channel::OnSetWatchingEyes>().Dispatch(eyes);
}

}  // namespace Curova::WatchingEyes
