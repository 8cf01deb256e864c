#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Parents {

// Registers every class of the parents' area that content names: its screens, popups and the
// rate-us flow.
void RegisterParentsTypes(Engine::TypeRegistry& registry);

}  // namespace Parents
