/*
 * Declares the interface through which a tap hint is given its position.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace HintFramework::CoreModule {

class ITapHintBehaviour {
public:
    virtual ~ITapHintBehaviour() = default;
    virtual void SetHintPosition(Engine::Vector2 position) = 0;
};

}  // namespace HintFramework::CoreModule
