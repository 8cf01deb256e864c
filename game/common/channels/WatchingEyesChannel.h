#pragma once

#include "engine/math/Vector2.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::WatchingEyes {
class WatchingEyes;
}

namespace Curova::WatchingEyes::Signals {

class WatchingEyesChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct EnableWatchSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // Carries the world position to look at.
    struct OnWatchSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::Vector2> {};
    struct DisableWatchSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // Carries whether watching is allowed.
    struct OnPermittedWatchSignal : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
    // Carries the eyes the permission governs.
    struct OnSetWatchingEyes
        : Quen::SimpleIoC::Modules::Signals::ASignal<Curova::WatchingEyes::WatchingEyes*> {};
};

}  // namespace Curova::WatchingEyes::Signals
