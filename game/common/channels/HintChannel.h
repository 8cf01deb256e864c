/*
 * Groups the signals that hide, fade and reset a hint, restart its inactivity timer, and tell of
 * right and wrong actions and touches.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Hint::Messaging {

class HintChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct HideSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct RestartInactiveTimerSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct FadeOutSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HiddenSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct CorrectActionSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct WrongActionSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct CorrectItemTouchedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct TapOnScreenSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // The one signal of this channel with an argument: a sender has to supply a bool, and a
    // handler has to accept one.
    struct ResetHintSignal : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
};

}  // namespace Curova::Hint::Messaging
