/*
 * Groups three signals without payload: two ask for an animation, one of them the wound's, and one
 * tells that something was sewed.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Elephant {

class NeedleChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct PlayAnimationSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct SewedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct PlayWoundAnimationSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::Elephant
