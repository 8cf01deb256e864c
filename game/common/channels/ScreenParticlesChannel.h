/*
 * Groups two switches, for drag and tap particles, and a plain tap signal. The switches carry a
 * bool and are separate types, so either can be sent alone.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Common {

class ScreenParticlesChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ToggleDragParticlesStateSignal : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
    struct ToggleTapParticlesStateSignal : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
    struct SimpleTapSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::Common
