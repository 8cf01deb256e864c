#include "game/common/filters/SinglePermittedFilter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void SinglePermittedFilter::Reflect(Engine::TypeBuilder<SinglePermittedFilter>& t) {
    t.Field("_filters", &SinglePermittedFilter::_filters);
}

// A filter that is missing or gone permits nothing.
bool SinglePermittedFilter::IsPermitted() {
    for (const auto& filter : _filters) {
        if (auto* gate = filter.Get(); gate != nullptr && gate->IsPermitted()) return true;
    }
    return false;
}

}  // namespace Curova::Common
