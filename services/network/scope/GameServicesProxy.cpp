/*
 * Lets code without injection reach the account's user id through the proxy that woke last. Awake
 * puts the proxy into a static slot for Instance, and Inject stores the account service together
 * with the container's lifetime token, which GetUserId needs.
 */
#include "services/network/scope/GameServicesProxy.h"

#include <stdexcept>

#include "engine/data/TypeBuilder.h"
#include "engine/di/Container.h"
#include "services/account/IUserAccountService.h"

namespace Runtime::Network::Scope {
namespace {

Engine::Ref<GameServicesProxy>& LastWoken() {
    static Engine::Ref<GameServicesProxy> instance;
    return instance;
}

}  // namespace

void GameServicesProxy::Reflect(Engine::TypeBuilder<GameServicesProxy>& t) {
    t.Base<Engine::DI::IInjectable>();
}

Engine::Ref<GameServicesProxy> GameServicesProxy::Instance() {
    return LastWoken();
}

void GameServicesProxy::Awake() {
    LastWoken() = this;
}

void GameServicesProxy::Inject(Engine::DI::Container& container) {
    _accountService = container.TryResolve<Runtime::User::IUserAccountService>();
    _scopeLifetime = container.lifetimeToken();
}

std::int32_t GameServicesProxy::GetUserId() const {
    // The token is checked besides the pointer because the pointer keeps its value after the scope
    // has ended and the service is gone.
    if (_accountService == nullptr || _scopeLifetime.IsCancellationRequested())
        throw std::logic_error("GameServicesProxy: no account service (the services scope did not inject this proxy)");
    return _accountService->GetUserId();
}

}  // namespace Runtime::Network::Scope
