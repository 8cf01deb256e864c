/*
 * Sends focus requests over the signal bus, so the sender needs no reference to the camera's
 * component. CameraFocuser listens to this signal while enabled and ignores a request whose target
 * is null.
 */
#include "game/common/motion/FocusTarget.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/CameraFocusChannel.h"

namespace Curova::CameraFocus {

void FocusTarget::Reflect(Engine::TypeBuilder<FocusTarget>& t) {
    t.Field("_focusTransfrom", &FocusTarget::_focusTransfrom)
        .Field("_focusSize", &FocusTarget::_focusSize)
        .Method("FocusOnTarget", &FocusTarget::FocusOnTarget);
}

void FocusTarget::DispatchFocus(Engine::Transform* target, float size) {
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<CameraFocusChannel>()
        .GetSignal<CameraFocusChannel::FocusSignal>()
        .Dispatch(target, size);
}

}  // namespace Curova::CameraFocus
