#pragma once

#include "engine/core/Behaviour.h"

namespace Curova::Utils {

// When it first wakes, keeps the screen from ever dimming.
class ScreenSleepBlocker : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Curova::Utils
