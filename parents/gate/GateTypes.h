#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Molarix::UI {

// The parent gate's components.
void RegisterGateTypes(Engine::TypeRegistry& registry);

}  // namespace Molarix::UI
