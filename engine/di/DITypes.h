#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::DI {

// Registers the content types of the dependency-injection library (Engine.DI.LifetimeScope).
void RegisterDITypes(TypeRegistry& registry);

}  // namespace Engine::DI
