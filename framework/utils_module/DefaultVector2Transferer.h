/*
 * Serves as the identity where a component must supply an IValueTransferer between Vector2 values
 * but no conversion is wanted: (3, 4) stays (3, 4).
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/utils_module/IValueTransferer.h"

namespace Quen::CoreFramework::UtilsModule::Transferers {

// Returns the position unchanged.
class DefaultVector2Transferer : public Engine::Behaviour,
                                 public IValueTransferer<Engine::Vector2, Engine::Vector2> {
public:
    Engine::Vector2 Transfer(Engine::Vector2 valueToTransfer) override { return valueToTransfer; }
};

}  // namespace Quen::CoreFramework::UtilsModule::Transferers
