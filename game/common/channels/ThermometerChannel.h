/*
 * Groups two signals: a change of temperature that carries no value, and a move that hands over a
 * GameObject pointer, not coordinates.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
class GameObject;
}

namespace Curova {

class ThermometerChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ChangeTemperature : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct MoveToPosition : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
};

}  // namespace Curova
