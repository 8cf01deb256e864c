#include "game/common/filters/MultiFilter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Filters {

void MultiFilter::Reflect(Engine::TypeBuilder<MultiFilter>& t) { t.Field("_filters", &MultiFilter::_filters); }

// A filter that is missing or gone refuses nothing.
bool MultiFilter::IsPermitted() {
    for (const auto& filter : _filters) {
        if (auto* gate = filter.Get(); gate != nullptr && !gate->IsPermitted()) return false;
    }
    return true;
}

}  // namespace Curova::Filters
