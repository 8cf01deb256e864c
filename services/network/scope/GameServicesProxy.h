#pragma once

#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Runtime::User {
class IUserAccountService;
}

namespace Runtime::Network::Scope {

// How scene code without injection (the parents' area, the web placements' activity notifier)
// reaches the account's user id and the one-shot "next activity" flag. The services scope injects
// it (it sits in the scope's auto-inject list). Main thread.
class GameServicesProxy final : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    static void Reflect(Engine::TypeBuilder<GameServicesProxy>& t);

    // The proxy that woke last; empty once it is destroyed.
    static Engine::Ref<GameServicesProxy> Instance();

    void Awake() override;
    void Inject(Engine::DI::Container& container) override;

    // The account's current user id (0 before the first who-am-I). Throws std::logic_error when
    // no account service was injected or the scope that injected it has ended.
    std::int32_t GetUserId() const;

    // Set by the parents' area when it moves on to the next activity; the activity-start
    // notifier then clears it instead of asking for the activity-start placement.
    bool NextActivity() const { return _nextActivity; }
    void SetNextActivity(bool value) { _nextActivity = value; }

private:
    Runtime::User::IUserAccountService* _accountService = nullptr;  // the scope's, valid while it lives
    Engine::Async::CancellationToken _scopeLifetime;
    bool _nextActivity = false;
};

}  // namespace Runtime::Network::Scope
