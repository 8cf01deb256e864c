#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// A LayoutGroup along the vertical axis, children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace Engine::UI
