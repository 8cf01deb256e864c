#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Monetization::Account::Controller {

// Registers the menu scope (and the account tab's views and popups it builds on).
void RegisterAccountControllerTypes(Engine::TypeRegistry& registry);

}  // namespace Monetization::Account::Controller
