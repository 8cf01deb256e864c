#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace Engine {
class Transform;
}

namespace Scroll::Interfaces {

// Moves the scroll so that item `id` comes to the centre over `duration` seconds; `complete`
// (may be empty) runs when it has arrived.
using ScrollToTargetCallback =
    std::function<void(int id, float duration, Engine::Tween::Ease ease, std::function<void()> complete)>;

// One item of a scroll, implemented by a component of the item's object.
class IContentView {
public:
    virtual ~IContentView() = default;

    // The item's id: its index in the holder's order, given at every layout.
    virtual void SetIdOfObject(int id) = 0;
    virtual void OnStartScroll() = 0;
    virtual void OnEndScroll() = 0;
    // The item has become the current one.
    virtual void OnCenterPosition() = 0;
    // `callback` scrolls to an item; a view that detects taps calls it with its own id. The view
    // may keep it: it does nothing once its scroll is gone.
    virtual void SubscribeToTap(ScrollToTargetCallback callback) = 0;
    virtual Engine::Transform& GetTransform() = 0;
};

}  // namespace Scroll::Interfaces
