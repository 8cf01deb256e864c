#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Rate {

// Placed in a scene: when it starts, it counts one mini-game entry with the run's rate-us
// controller (when that listens).
class RateIncrementEnterGame : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RateIncrementEnterGame>&) {}

    void Start() override;
};

}  // namespace Curova::Rate
