/*
 * Holds a single signal without payload, telling that a mouth has closed; the type itself is the
 * message.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::AnimatorModule::Heroes::Fox {

class HeroFoxChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ClosedMouthSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::AnimatorModule::Heroes::Fox
