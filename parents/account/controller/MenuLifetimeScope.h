#pragma once

#include "engine/core/Ref.h"
#include "engine/di/LifetimeScope.h"

namespace Monetization::Account::View {
class AccountTabView;
}

namespace Curova::Menu {

// The menu scene's scope, a child of the services scope (its "_parent" in the scene data): it
// hands on the scene's account tab view and builds the account tab controller and the ads
// controller, which live as long as the menu scene.
class MenuLifetimeScope final : public Engine::DI::LifetimeScope {
public:
    static void Reflect(Engine::TypeBuilder<MenuLifetimeScope>& t);

protected:
    // Fails the build (ContainerException) when no account tab view is set.
    void Configure(Engine::DI::ContainerBuilder& builder) override;

private:
    Engine::Ref<Monetization::Account::View::AccountTabView> _accountTabView;
};

}  // namespace Curova::Menu
