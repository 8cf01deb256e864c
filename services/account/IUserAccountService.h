#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/delegates/Listener.h"
#include "services/network/UserModel.h"

namespace Runtime::User {

// The install's account on the backend: made silently at the first start, signed in silently at
// every later one, and the current user model (the last who-am-I answer). Backend failures reach
// the caller as Runtime::Network::RequestException. Main thread; flows are not serialised against
// each other (the last who-am-I to finish leaves its user model).
class IUserAccountService {
public:
    // Listeners of the account's two events; they run synchronously, in the order added.
    using AccountEvent = Engine::Listener<>;

    virtual ~IUserAccountService() = default;

    // Raised after a sign-in with a token the web page handed over (SignWithAJWT).
    virtual void AddUserAuthorized(AccountEvent listener) = 0;
    virtual void RemoveUserAuthorized(const AccountEvent& listener) = 0;
    // Raised at the end of a log-out that reached its end.
    virtual void AddUserLogout(AccountEvent listener) = 0;
    virtual void RemoveUserLogout(const AccountEvent& listener) = 0;

    // True when the account has an e-mail outside the backend's guest domain, or else at least
    // one provider sign-in; false for a guest and without a user model.
    virtual bool IsSignedIn() const = 0;
    // The start-up identification: hands the device id to analytics, signs up or in silently,
    // then (not awaited) reports the account id to analytics. Fails with the first failed request.
    virtual Engine::Async::Task<> InitAsync() = 0;
    // The account id of the user model; 0 without one.
    virtual std::int32_t GetUserId() const = 0;
    // The account's e-mail; without a user model an error line and the empty text.
    virtual std::string GetEmail() const = 0;
    // The account's provider sign-ins; none without a user model.
    virtual std::optional<std::vector<ProviderAuths>> GetProviderAuths() const = 0;
    // This device's id (cached after the first call); needs no connection.
    virtual std::string GetDeviceId() = 0;
    // The stored sign-in token, loaded when the store holds one (`loaded` true), else the last one
    // known (`loaded` false). A secret: never log it.
    virtual std::string GetAJWT(bool& loaded) = 0;
    // `loaded` tells whether a user model is known; the account id or 0.
    virtual std::int32_t GetUserId(bool& loaded) const = 0;

    // Signs in with e-mail credentials: the device is removed, the list fetched, the device
    // added again; the token goes to the token holder only. `token` is accepted, not observed.
    virtual Engine::Async::Task<UserModel> LogInAsync(std::string email, std::string password,
                                                      Engine::Async::CancellationToken token) = 0;
    // Adds e-mail credentials to the signed-in account; the same account afterwards.
    virtual Engine::Async::Task<UserModel> RegisterUserAsync(std::string email, std::string password,
                                                             Engine::Async::CancellationToken token) = 0;
    // Ends the session and signs up a new guest; raises UserLogout at the end.
    virtual Engine::Async::Task<UserModel> LogOut(Engine::Async::CancellationToken token) = 0;
    // Deletes the account on the backend and signs up a new guest.
    virtual Engine::Async::Task<UserModel> DeleteAccount(Engine::Async::CancellationToken token) = 0;
    // Asks who-am-I again and keeps the answer.
    virtual Engine::Async::Task<> UpdateUserData() = 0;
    // Signs in with a token the web page handed over, stores it and raises UserAuthorized.
    virtual Engine::Async::Task<> SignWithAJWT(std::string ajwt) = 0;
};

}  // namespace Runtime::User
