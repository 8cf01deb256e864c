/*
 * Groups three signals without payload under one channel; each is a distinct type, although the
 * three derive from the same ASignal<>.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Common {

class CommonChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct FadeSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ShowInjectionSpotSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HideInjectionSpotSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::Common
