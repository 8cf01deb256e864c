/*
 * Groups the X-ray, piece and sticker signals of one channel; the X-ray pair carries nothing,
 * while the others hand over a GameObject pointer.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
// A forward declaration is enough while signals carry a pointer; a handler that looks inside the
// object needs its header.
class GameObject;
}

namespace Curova::Dog {

class DogChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ShowXRay : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct HideXRay : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct PieceBeginDrag : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
    struct PieceEndDrag : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
    struct StickerEndDrag : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
    // Carries the new sticker.
    struct StickerSpawned : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
};

}  // namespace Curova::Dog
