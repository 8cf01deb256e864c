#include "services/account/AccountService.h"

#include <stdexcept>
#include <utility>

#include "services/account/IUserAccountService.h"
#include "utils/net/InternetChecker.h"

namespace Monetization::Account {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Runtime::User::UserModel;

AccountService::AccountService(Runtime::User::IUserAccountService& userAccountService,
                               Utils::InternetConnection::InternetChecker& internetChecker)
    : _userAccountService(userAccountService),
      _internetChecker(internetChecker),
      _noInternetConnection(std::make_exception_ptr(std::runtime_error(kNoInternetConnection))) {}

Task<UserModel> AccountService::LogInAsync(std::string email, std::string password, CancellationToken token) {
    return SendWhenOnline([this, email = std::move(email), password = std::move(password), token]() mutable {
        return _userAccountService.LogInAsync(std::move(email), std::move(password), token);
    });
}

Task<UserModel> AccountService::SignUpAsync(std::string email, std::string password, CancellationToken token) {
    return SendWhenOnline([this, email = std::move(email), password = std::move(password), token]() mutable {
        return _userAccountService.RegisterUserAsync(std::move(email), std::move(password), token);
    });
}

Task<UserModel> AccountService::LogOutAsync(CancellationToken token) {
    return SendWhenOnline([this, token] { return _userAccountService.LogOut(token); });
}

Task<UserModel> AccountService::DeleteAccountAsync(CancellationToken token) {
    return SendWhenOnline([this, token] { return _userAccountService.DeleteAccount(token); });
}

Task<UserModel> AccountService::SendWhenOnline(Request request) {
    Task<bool> probe = _internetChecker.CheckConnectionAsync();
    const bool online = co_await probe;
    if (!online) std::rethrow_exception(_noInternetConnection);
    Task<UserModel> sending = request();
    co_return co_await sending;
}

}  // namespace Monetization::Account
