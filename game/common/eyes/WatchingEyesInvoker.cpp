/*
 * Sends watch requests as signals on the shared channel, so the caller needs no reference to the
 * eyes. Listening WatchingEyes components decide for themselves whether to act on the enable and
 * disable signals.
 */
#include "game/common/eyes/WatchingEyesInvoker.h"

#include <algorithm>

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/WatchingEyesChannel.h"

namespace Curova::WatchingEyes {
namespace {

using Channel = Signals::WatchingEyesChannel;

Channel& WatchingEyesChannel() { return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>(); }

}  // namespace

void WatchingEyesInvoker::Reflect(Engine::TypeBuilder<WatchingEyesInvoker>& t) {
    t.Field("_filters", &WatchingEyesInvoker::_filters)
        .Method("TryEnableWatch", &WatchingEyesInvoker::TryEnableWatch)
        .Method("TryDisableWatch", &WatchingEyesInvoker::TryDisableWatch)
        .Method("EnableWatch", &WatchingEyesInvoker::EnableWatch)
        .Method("DisableWatch", &WatchingEyesInvoker::DisableWatch)
        .Method("TryWatch", &WatchingEyesInvoker::TryWatch)
        .Method("Watch", &WatchingEyesInvoker::Watch);
}

// Stops at the first filter that refuses. An empty list permits, but an entry whose reference is
// unset refuses, so one unfilled slot blocks both Try methods.
bool WatchingEyesInvoker::IsPermitted() const {
    return std::all_of(_filters.begin(), _filters.end(), [](const auto& filter) { return filter && filter->IsPermitted(); });
}

void WatchingEyesInvoker::TryEnableWatch() {
    if (IsPermitted()) EnableWatch();
}

// Stopping is filtered just like starting: while a filter refuses, no disable signal goes out.
void WatchingEyesInvoker::TryDisableWatch() {
    if (IsPermitted()) DisableWatch();
}

void WatchingEyesInvoker::EnableWatch() { WatchingEyesChannel().GetSignal<Channel::EnableWatchSignal>().Dispatch(); }

void WatchingEyesInvoker::DisableWatch() { WatchingEyesChannel().GetSignal<Channel::DisableWatchSignal>().Dispatch(); }

void WatchingEyesInvoker::Watch(Engine::Vector2 position) {
    WatchingEyesChannel().GetSignal<Channel::OnWatchSignal>().Dispatch(position);
}

}  // namespace Curova::WatchingEyes
