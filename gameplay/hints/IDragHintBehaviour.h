/*
 * Declares the interface through which a drag hint receives the two points it runs between.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace HintFramework::CoreModule {

class IDragHintBehaviour {
public:
    virtual ~IDragHintBehaviour() = default;
    virtual void SetBeginPosition(Engine::Vector2 position) = 0;
    virtual void SetEndPosition(Engine::Vector2 position) = 0;
};

}  // namespace HintFramework::CoreModule
