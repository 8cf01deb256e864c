/*
 * Holds a single signal without payload, for taking a splinter; it doesn't say which one.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::CabinetCat {

class TongsChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct TakeSplinter : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::CabinetCat
