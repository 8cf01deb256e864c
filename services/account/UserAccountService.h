#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/delegates/Delegate.h"
#include "engine/di/EntryPoints.h"
#include "services/account/IUserAccountService.h"
#include "services/network/DeviceData.h"
#include "utils/storage/PrefsStorage.h"

namespace Analytics {
class EventDataService;
class IEventService;
}  // namespace Analytics
namespace Monetization::Account::TokenHolders {
class ITokenHolder;
}
namespace Runtime::Network {
class NetworkRequests;
}

namespace Runtime::User {

class LocalDevice;

// The install's account (see IUserAccountService). It keeps the sign-in token as "ajwt" and the
// account id as "auth_id" in the preferences store "userService"; the stored token decides at the
// next start between silent log-in and silent sign-up. Log-out and deletion end with a new guest,
// so the install always has an account once a flow succeeds. Tokens are never logged.
//
// Flows never catch a cancellation: when the service goes, a flow waiting on the backend ends
// cancelled at its next step and touches nothing of it.
class UserAccountService final : public IUserAccountService, public Engine::DI::IInitializable {
public:
    // The services are the scope's and outlive this one. `guestEmailDomain` is the domain the
    // backend gives the accounts it makes by silent sign-up ("" when unknown: then any e-mail
    // counts as signed in).
    UserAccountService(Network::NetworkRequests& networkRequests, Analytics::IEventService& eventService,
                       Analytics::EventDataService& eventDataService, LocalDevice& localDevice,
                       ::Monetization::Account::TokenHolders::ITokenHolder& tokenHolder,
                       std::string guestEmailDomain);
    ~UserAccountService() override;
    UserAccountService(const UserAccountService&) = delete;
    UserAccountService& operator=(const UserAccountService&) = delete;

    // Opens the store "userService"; the container calls it once when the scope is built, before
    // any flow. Sends nothing.
    void Initialize() override;

    void AddUserAuthorized(AccountEvent listener) override { _userAuthorized.Add(std::move(listener)); }
    void RemoveUserAuthorized(const AccountEvent& listener) override { _userAuthorized.Remove(listener); }
    void AddUserLogout(AccountEvent listener) override { _userLogout.Add(std::move(listener)); }
    void RemoveUserLogout(const AccountEvent& listener) override { _userLogout.Remove(listener); }

    bool IsSignedIn() const override;
    // The signed-in rule for `user` (null: no user model).
    static bool IsSignedInUser(const UserModel* user, std::string_view guestEmailDomain);
    Engine::Async::Task<> InitAsync() override;
    std::int32_t GetUserId() const override;
    std::string GetEmail() const override;
    std::optional<std::vector<ProviderAuths>> GetProviderAuths() const override;
    std::string GetDeviceId() override;
    std::string GetAJWT(bool& loaded) override;
    std::int32_t GetUserId(bool& loaded) const override;

    Engine::Async::Task<UserModel> LogInAsync(std::string email, std::string password,
                                              Engine::Async::CancellationToken token) override;
    Engine::Async::Task<UserModel> RegisterUserAsync(std::string email, std::string password,
                                                     Engine::Async::CancellationToken token) override;
    Engine::Async::Task<UserModel> LogOut(Engine::Async::CancellationToken token) override;
    Engine::Async::Task<UserModel> DeleteAccount(Engine::Async::CancellationToken token) override;
    Engine::Async::Task<> UpdateUserData() override;
    Engine::Async::Task<> SignWithAJWT(std::string ajwt) override;

private:
    Engine::Async::Task<UserModel> IdentUser();
    Engine::Async::Task<UserModel> SilentSignUp();
    // SilentSignUp that also hands the new token to the token holder.
    Engine::Async::Task<UserModel> SilentSign();
    // A new guest account signed in; its token stored (and in the token holder too when asked).
    Engine::Async::Task<UserModel> SignUpGuest(bool tokenHolderToo);
    // Recovers from a removed account (backend code 1404) with a new guest.
    Engine::Async::Task<UserModel> SilentLogin(std::string token);
    Engine::Async::Task<UserModel> WhoAmIAsync();
    // The silent log-in with `token`, then who-am-I; either failure ends it.
    Engine::Async::Task<UserModel> SignInWithToken(std::string token);
    // Registers this device with the account unless it is listed already.
    Engine::Async::Task<> FetchDevices();
    Engine::Async::Task<> FetchDevices(std::vector<DeviceData> devices);
    Engine::Async::Task<> RemoveDevice(std::string deviceId);
    // No account current on this device, and the device off the account's list.
    Engine::Async::Task<> LeaveDevice();
    // The message of the operation's failure, nullopt when it succeeds; a cancellation is thrown.
    static Engine::Async::Task<std::optional<std::string>> FailureOf(Engine::Async::Task<> operation);
    // Sets the analytics user property "account_id" (0 without a user model) and marks it set.
    void SetAccountID();

    Utils::Storage::PrefsStorage& Storage();
    void SaveAccountId(const UserModel& user);
    void SaveToken(const std::string& ajwt);
    static std::int32_t AccountId(const UserModel& user);

    Network::NetworkRequests& _networkRequests;
    Analytics::IEventService& _eventService;
    Analytics::EventDataService& _eventDataService;
    LocalDevice& _localDevice;
    ::Monetization::Account::TokenHolders::ITokenHolder& _tokenHolder;
    std::string _guestEmailDomain;
    Engine::Delegate<> _userAuthorized;
    Engine::Delegate<> _userLogout;
    std::optional<Utils::Storage::PrefsStorage> _playerStorage;
    std::string _ajwt;
    std::optional<UserModel> _userModel;
    std::string _deviceId;
    Engine::Async::CancellationTokenSource _lifetime;  // cancelled when the service goes
};

}  // namespace Runtime::User
