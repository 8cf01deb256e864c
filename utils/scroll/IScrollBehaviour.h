#pragma once

#include "engine/delegates/Delegate.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Scroll {
class BaseScrollConfiguration;
}

namespace Scroll::Interfaces {

class IContentHolder;

// What moves a scroll's items: driven by drags in world points, laid out around the current
// item. Call SetScrollConfiguration, then SetContentRoot.
class IScrollBehaviour {
public:
    virtual ~IScrollBehaviour() = default;

    // Raised with the new id when the current item changes.
    virtual Engine::Delegate<int>& changedCurrentObjectId() = 0;
    // Chooses the starting item before SetContentRoot: stored as given, no event.
    virtual void SetCurrentIdOfObject(int id) = 0;
    // Takes the root whose children are moved and the holder of the items, and lays them out.
    virtual void SetContentRoot(Engine::Transform& root, IContentHolder& holder) = 0;
    virtual void SetScrollConfiguration(BaseScrollConfiguration& configuration) = 0;
    virtual void OnBeginScroll(Engine::Vector2 point) = 0;
    virtual void OnContinueScroll(Engine::Vector2 point) = 0;
    virtual void OnEndScroll(Engine::Vector2 point) = 0;
    // Lays the items out again after some were added or removed.
    virtual void UpdateContent() = 0;
};

}  // namespace Scroll::Interfaces
