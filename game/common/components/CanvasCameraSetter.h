#pragma once

#include "engine/core/Behaviour.h"

namespace Curova::Common {

// When it wakes, gives the canvas on its object the main camera, unless it has a camera already.
class CanvasCameraSetter : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Curova::Common
