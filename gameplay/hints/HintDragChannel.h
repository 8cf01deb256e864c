#pragma once

#include "engine/math/Vector2.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace HintFramework::CoreModule::Messaging {

// The drag hint's signals. Scenes reach those without an argument through the signal bridges;
// the two positions go to DragHintPositionsSetter.
class HintDragChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct InitializeSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct StopSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ShowSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HideSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HiddenSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct BeginPositionSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::Vector2> {};
    struct EndPositionSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::Vector2> {};
};

}  // namespace HintFramework::CoreModule::Messaging
