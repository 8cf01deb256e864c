#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Molarix::UI {

// The first launch's privacy and terms alert.
void RegisterPrivacyTypes(Engine::TypeRegistry& registry);

}  // namespace Molarix::UI
