#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace HintFramework::CoreModule::Messaging {

class TouchStatesChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // True for a touch of something interactive, false for a simple touch.
    struct TouchedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
};

}  // namespace HintFramework::CoreModule::Messaging
