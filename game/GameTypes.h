#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova {

// Registers every class of the clinic game that content names: one call per game library
// (channels, shell, preference-bound components, ...). Called by the executable and the tests.
void RegisterGameTypes(Engine::TypeRegistry& registry);

}  // namespace Curova
