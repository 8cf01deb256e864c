#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "services/network/UserModel.h"

namespace Monetization::Account {

// The parents' account actions: each checks for a connection first and refuses at once, sending
// nothing, when there is none; otherwise it is the user account service's operation, its result
// and failures passed on unchanged. Main thread.
class IAccountService {
public:
    virtual ~IAccountService() = default;

    virtual Engine::Async::Task<Runtime::User::UserModel> LogInAsync(std::string email, std::string password,
                                                                     Engine::Async::CancellationToken token) = 0;
    virtual Engine::Async::Task<Runtime::User::UserModel> SignUpAsync(std::string email, std::string password,
                                                                      Engine::Async::CancellationToken token) = 0;
    virtual Engine::Async::Task<Runtime::User::UserModel> LogOutAsync(Engine::Async::CancellationToken token) = 0;
    virtual Engine::Async::Task<Runtime::User::UserModel> DeleteAccountAsync(
        Engine::Async::CancellationToken token) = 0;
};

}  // namespace Monetization::Account
