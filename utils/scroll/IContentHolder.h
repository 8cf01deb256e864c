#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "utils/scroll/IContentView.h"

namespace Scroll::Interfaces {

// The ordered set of a scroll's items; an item's index is its id.
class IContentHolder {
public:
    virtual ~IContentHolder() = default;

    virtual void AddContent(IContentView& view) = 0;
    virtual void RemoveContent(IContentView& view) = 0;
    // The live views in order; a copy the caller may keep.
    virtual std::vector<Engine::Ref<IContentView>> GetContentViews() = 0;
};

}  // namespace Scroll::Interfaces
