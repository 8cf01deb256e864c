/*
 * Separates the requests to show and hide the tray from the signals that tell it has been shown or
 * hidden. Attaching alone carries data, a pointer to the GameObject meant for the tray.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
class GameObject;
}

namespace Curova::Tray {

class TrayChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ShowTraySignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HideTraySignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct OnShowedTraySignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct OnHidedTraySignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct AttachToTraySignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
};

}  // namespace Curova::Tray
