#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Utils::ReleaseConfiguration {

// Applies the release settings once, on its first frame: the screen never sleeps, the frame
// rate aims at `targetFPS`, and the object survives scene loads.
class ReleaseAppConfiguration : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ReleaseAppConfiguration>& t);

    void Start() override;

    int targetFPS = 60;
};

}  // namespace Utils::ReleaseConfiguration
