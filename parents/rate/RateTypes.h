#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Rate {

// Registers the rate-us classes that content names.
void RegisterRateTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Rate
