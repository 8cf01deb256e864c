/*
 * Groups the signals that configure a star burst, play it and tell that it stopped.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Particles::Data {
// Only declared, as the signal passes a pointer to const; a handler can't change the shape through
// it.
class CircleShapeParticleData;
}

namespace Curova::Particles {

class StarsParticleChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // Carries the shape of the burst.
    struct ConfigureSignal : Quen::SimpleIoC::Modules::Signals::ASignal<
                                 const Curova::Particles::Data::CircleShapeParticleData*> {};
    struct PlaySignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct OnStoppedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::Particles
