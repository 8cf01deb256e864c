#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Filters {

// Registers the collider identity and index filters ("Curova.Filters.*"), the any-of filter
// ("Curova.Common.SinglePermittedFilter") and the end-pattern helpers ("Curova.EndPattern.*").
void RegisterFiltersTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Filters
