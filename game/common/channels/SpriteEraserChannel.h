/*
 * Follows an erasure through three signals: a position goes out while erasing, a number tells how
 * far it has got, and a last one without payload tells that the sprite is done.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::SpriteEraser::Signals {

class SpriteEraserChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // Carries the position being erased.
    struct ErasingSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::Vector2> {};
    // Carries the erased share.
    struct OnErasingSignal : Quen::SimpleIoC::Modules::Signals::ASignal<float> {};
    struct SpriteCompletedEraseSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::SpriteEraser::Signals
