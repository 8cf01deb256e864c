#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Molarix::UI {

// The settings screen and its contact mail.
void RegisterSettingsTypes(Engine::TypeRegistry& registry);

}  // namespace Molarix::UI
