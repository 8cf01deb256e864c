#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Scroll::UI {

class UiScrollBase;

// Endless paging for the UiScrollBase beside it: the scroll view becomes unrestricted, and a
// page that passes half the content's length beyond the view's origin moves one content length
// to the other side.
class UiInfiniteScroll : public Engine::Behaviour {
public:
    // Called by UiScrollBase::Init.
    void Init();
    void OnDestroy() override;

private:
    void OnScroll(Engine::Vector2) { UpdateChildren(); }
    void UpdateChildren();
    void UpdateChild(int id, bool positiveDirection);

    Engine::Ref<UiScrollBase> _uiScrollBase;
    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
};

}  // namespace Scroll::UI
