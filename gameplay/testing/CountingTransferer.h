#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/utils_module/IValueTransferer.h"

namespace Gameplay::Testing {

// A converter for tests of gates: halves the value (exactly, for easy expectations) and counts its
// calls, so a test sees whether a gate asked it at all.
class CountingTransferer
    : public Engine::Behaviour,
      public Quen::CoreFramework::UtilsModule::Transferers::IValueTransferer<Engine::Vector2,
                                                                             Engine::Vector2> {
public:
    Engine::Vector2 Transfer(Engine::Vector2 valueToTransfer) override {
        ++calls;
        return valueToTransfer * 0.5f;
    }

    int calls = 0;
};

}  // namespace Gameplay::Testing
