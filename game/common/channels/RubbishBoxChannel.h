/*
 * Pairs the requests to show and hide the box with separate signals that tell it has been shown or
 * hidden, and adds one for a throw into it. None carries data.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::RubbishBox {

class RubbishBoxChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ShowRubbishBoxSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HideRubbishBoxSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct OnShowedRubbishBoxSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct OnHidedRubbishBoxSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct OnThrowInRubbishBoxSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::RubbishBox
