/*
 * Fills a list of indexes on waking and answers queries by searching it.
 */
#include "game/common/filters/IndexFilter.h"

#include <algorithm>
#include <numeric>

#include "engine/data/TypeBuilder.h"

namespace Curova::Filters {

void IndexFilter::Reflect(Engine::TypeBuilder<IndexFilter>& t) { t.Field("_setFiltersCount", &IndexFilter::_setFiltersCount); }

void IndexFilter::Awake() {
    // A negative count gives an empty list, which permits nothing.
    _indexes.resize(static_cast<std::size_t>(std::max(_setFiltersCount, 0)));
    std::iota(_indexes.begin(), _indexes.end(), 0);
}

// Binary search needs ascending order, which Awake's iota provides.
bool IndexFilter::IsPermitted(int index) const { return std::binary_search(_indexes.begin(), _indexes.end(), index); }

}  // namespace Curova::Filters
