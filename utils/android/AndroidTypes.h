#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Utils::AndroidPermissions {

// Registers the permission resolver and its records, DemoPermission, the mail configuration, the
// release configuration and the animator events mediator for content.
void RegisterAndroidTypes(Engine::TypeRegistry& registry);

}  // namespace Utils::AndroidPermissions
