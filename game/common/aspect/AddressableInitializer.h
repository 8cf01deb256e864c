#pragma once

#include "engine/core/Behaviour.h"

namespace Curova::Utils {

// When it first wakes, starts initialising the addressable assets without waiting for it.
class AddressableInitializer : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Curova::Utils
