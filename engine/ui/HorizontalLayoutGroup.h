#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// A LayoutGroup along the horizontal axis, children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace Engine::UI
