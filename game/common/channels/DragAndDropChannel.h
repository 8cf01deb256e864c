/*
 * Groups the signals around a drag, from tap and begin to end, with those for leaving the tray and
 * returning to it. One signal hands over an object; the others say just that something happened.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
class GameObject;
}

namespace Curova::DragAndDrop {

class DragAndDropChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct TappedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // Has no payload and is a separate type from DragBeganSceneObject, so a receiver that needs
    // the object has to take that one.
    struct BeginedDragSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // Carries the dragged object.
    struct DragBeganSceneObject : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
    struct EndedDragSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct DestroySignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct DraggedFromTray : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ReturnedToTray : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct StartedReturningToTray : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ForceReturnToTray : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::DragAndDrop
