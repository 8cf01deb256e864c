#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Monetization::Account::View {

// Registers the account tab's views and popups that content names.
void RegisterAccountViewTypes(Engine::TypeRegistry& registry);

}  // namespace Monetization::Account::View
