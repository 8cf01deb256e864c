#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
class Transform;
}

namespace Curova::CameraFocus {

class CameraFocusChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // Carries the focus target and the camera size to focus with.
    struct FocusSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::Transform*, float> {};
};

}  // namespace Curova::CameraFocus
