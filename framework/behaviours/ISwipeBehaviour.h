#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::CommonBehaviourModule::Swipe {

// Turns a press and a release, at screen positions, into a swipe.
class ISwipeBehaviour {
public:
    virtual ~ISwipeBehaviour() = default;
    virtual void BeginSwipe(Engine::Vector2 swipePosition) = 0;
    virtual void EndSwipe(Engine::Vector2 swipePosition) = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
