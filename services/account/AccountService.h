#pragma once

#include <exception>
#include <functional>
#include <string>

#include "services/account/IAccountService.h"

namespace Runtime::User {
class IUserAccountService;
}
namespace Utils::InternetConnection {
class InternetChecker;
}

namespace Monetization::Account {

// The account actions of the parents' area over the user account service, each refused while
// the device is offline (see IAccountService). It keeps no state between calls and guards
// nothing against overlapping calls. Main thread.
class AccountService final : public IAccountService {
public:
    static constexpr const char* kNoInternetConnection =
        "No Internet Connection! (it is normal to see it in console)";

    // Both are the scope's and outlive this one.
    AccountService(Runtime::User::IUserAccountService& userAccountService,
                   Utils::InternetConnection::InternetChecker& internetChecker);

    Engine::Async::Task<Runtime::User::UserModel> LogInAsync(std::string email, std::string password,
                                                             Engine::Async::CancellationToken token) override;
    Engine::Async::Task<Runtime::User::UserModel> SignUpAsync(std::string email, std::string password,
                                                              Engine::Async::CancellationToken token) override;
    Engine::Async::Task<Runtime::User::UserModel> LogOutAsync(Engine::Async::CancellationToken token) override;
    Engine::Async::Task<Runtime::User::UserModel> DeleteAccountAsync(Engine::Async::CancellationToken token) override;

private:
    using Request = std::function<Engine::Async::Task<Runtime::User::UserModel>()>;

    // Probes once (the probe takes no token); offline, fails with the one no-connection
    // exception and starts nothing; online, starts `request` and passes its outcome on.
    Engine::Async::Task<Runtime::User::UserModel> SendWhenOnline(Request request);

    Runtime::User::IUserAccountService& _userAccountService;
    Utils::InternetConnection::InternetChecker& _internetChecker;
    std::exception_ptr _noInternetConnection;
};

}  // namespace Monetization::Account
