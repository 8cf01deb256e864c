#include "services/account/UserAccountService.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "services/account/ITokenHolder.h"
#include "services/account/LocalDevice.h"
#include "services/account/PlaxiSnapshot.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/IEventService.h"
#include "services/network/NetworkRequests.h"

namespace Runtime::User {

using Engine::Async::CancellationToken;
using Engine::Async::Task;

namespace {

constexpr const char* kStoreName = "userService";
constexpr const char* kTokenKey = "ajwt";
constexpr const char* kAccountIdKey = "auth_id";
// The backend's code for the token of an account that was removed, as it appears in the failure's
// message.
constexpr const char* kAccountRemoved = "Code: 1404";

}  // namespace

UserAccountService::UserAccountService(Network::NetworkRequests& networkRequests,
                                       Analytics::IEventService& eventService,
                                       Analytics::EventDataService& eventDataService, LocalDevice& localDevice,
                                       Monetization::Account::TokenHolders::ITokenHolder& tokenHolder,
                                       std::string guestEmailDomain)
    : _networkRequests(networkRequests),
      _eventService(eventService),
      _eventDataService(eventDataService),
      _localDevice(localDevice),
      _tokenHolder(tokenHolder),
      _guestEmailDomain(std::move(guestEmailDomain)) {}

UserAccountService::~UserAccountService() {
    _lifetime.Cancel();
}

void UserAccountService::Initialize() {
    _playerStorage.emplace(kStoreName);
}

bool UserAccountService::IsSignedIn() const {
    return IsSignedInUser(_userModel ? &*_userModel : nullptr, _guestEmailDomain);
}

bool UserAccountService::IsSignedInUser(const UserModel* user, std::string_view guestEmailDomain) {
    if (user == nullptr || !user->TovikAuthAccount) return false;
    const AuthAccount& account = *user->TovikAuthAccount;
    const bool guestEmail = !guestEmailDomain.empty() && account.Email.find(guestEmailDomain) != std::string::npos;
    if (!account.Email.empty() && !guestEmail) return true;
    return !account.ProviderAuths.empty();
}

Task<> UserAccountService::InitAsync() {
    const CancellationToken alive = _lifetime.token();
    _eventDataService.SetDeviceId(GetDeviceId());
    Task<UserModel> ident = IdentUser();
    co_await ident;
    alive.ThrowIfCancellationRequested();
    SetAccountID();
}

std::int32_t UserAccountService::GetUserId() const {
    return _userModel ? AccountId(*_userModel) : 0;
}

std::string UserAccountService::GetEmail() const {
    if (!_userModel) {
        Engine::Log::Error("GetEmail: user model is null");
        return {};
    }
    return _userModel->TovikAuthAccount ? _userModel->TovikAuthAccount->Email : std::string();
}

std::optional<std::vector<ProviderAuths>> UserAccountService::GetProviderAuths() const {
    if (!_userModel || !_userModel->TovikAuthAccount) return std::nullopt;
    return _userModel->TovikAuthAccount->ProviderAuths;
}

std::string UserAccountService::GetDeviceId() {
    if (_deviceId.empty()) _deviceId = _localDevice.CurrentDevice().DeviceID;
    return _deviceId;
}

std::string UserAccountService::GetAJWT(bool& loaded) {
    loaded = Storage().IsExists(kTokenKey);
    if (loaded) _ajwt = Storage().Load<std::string>(kTokenKey);
    return _ajwt;
}

std::int32_t UserAccountService::GetUserId(bool& loaded) const {
    loaded = _userModel.has_value();
    return GetUserId();
}

Task<UserModel> UserAccountService::LogInAsync(std::string email, std::string password, CancellationToken) {
    const CancellationToken alive = _lifetime.token();
    auto logIn = _networkRequests.LogInWithEmailAsync(std::move(email), std::move(password));
    Network::Response<SignModel> signedIn = co_await logIn;
    alive.ThrowIfCancellationRequested();
    Task<> removal = RemoveDevice(GetDeviceId());
    co_await removal;
    alive.ThrowIfCancellationRequested();
    auto listing = _networkRequests.GetAllDevices();
    Network::Response<std::vector<DeviceData>> devices = co_await listing;
    alive.ThrowIfCancellationRequested();
    const std::string token = signedIn.Data->Ajwt;
    Task<UserModel> whoAmI = WhoAmIAsync();
    UserModel user = co_await whoAmI;
    alive.ThrowIfCancellationRequested();
    _tokenHolder.SaveToken(AccountId(user), token);
    Task<> registration = FetchDevices(std::move(*devices.Data));
    co_await registration;
    co_return user;
}

Task<UserModel> UserAccountService::RegisterUserAsync(std::string email, std::string password, CancellationToken) {
    const CancellationToken alive = _lifetime.token();
    auto registration = _networkRequests.RegisterWithCredentials(std::move(email), std::move(password));
    co_await registration;
    alive.ThrowIfCancellationRequested();
    Task<UserModel> whoAmI = WhoAmIAsync();
    co_return co_await whoAmI;
}

Task<UserModel> UserAccountService::LogOut(CancellationToken) {
    const CancellationToken alive = _lifetime.token();
    Task<std::optional<std::string>> leaving = FailureOf(LeaveDevice());
    const std::optional<std::string> removalFailure = co_await leaving;
    alive.ThrowIfCancellationRequested();
    if (removalFailure) Engine::Log::Warning(*removalFailure);
    auto logOut = _networkRequests.LogOutAsync();
    co_await logOut;
    alive.ThrowIfCancellationRequested();
    Task<UserModel> guest = SilentSign();
    UserModel user = co_await guest;
    alive.ThrowIfCancellationRequested();
    _userLogout.Invoke();
    co_return user;
}

Task<UserModel> UserAccountService::DeleteAccount(CancellationToken) {
    const CancellationToken alive = _lifetime.token();
    const std::int32_t accountId = GetUserId();
    auto deletion = _networkRequests.DeleteAccountAsync();
    co_await deletion;
    alive.ThrowIfCancellationRequested();
    _tokenHolder.SetCurrentID(0);
    _tokenHolder.DeleteToken(accountId);
    Task<UserModel> guest = SilentSign();
    co_return co_await guest;
}

Task<> UserAccountService::UpdateUserData() {
    const CancellationToken alive = _lifetime.token();
    Task<UserModel> whoAmI = WhoAmIAsync();
    UserModel user = co_await whoAmI;
    alive.ThrowIfCancellationRequested();
    SaveAccountId(user);
    _userModel = std::move(user);
}

Task<> UserAccountService::SignWithAJWT(std::string ajwt) {
    const CancellationToken alive = _lifetime.token();
    Task<UserModel> signIn = SignInWithToken(ajwt);
    UserModel user = co_await signIn;
    alive.ThrowIfCancellationRequested();
    SaveAccountId(user);
    SaveToken(ajwt);
    _ajwt = std::move(ajwt);
    _userAuthorized.Invoke();
    SetAccountID();
    PlaxiSnapshot::Send();
}

Task<UserModel> UserAccountService::IdentUser() {
    _ajwt = Storage().Load<std::optional<std::string>>(kTokenKey).value_or(std::string());
    if (_ajwt.empty()) return SilentSignUp();
    return SilentLogin(_ajwt);
}

Task<UserModel> UserAccountService::SilentSignUp() {
    return SignUpGuest(false);
}

Task<UserModel> UserAccountService::SilentSign() {
    return SignUpGuest(true);
}

Task<UserModel> UserAccountService::SignUpGuest(bool tokenHolderToo) {
    const CancellationToken alive = _lifetime.token();
    auto signUp = _networkRequests.SilentSignAsync();
    Network::Response<SignModel> signedUp = co_await signUp;
    alive.ThrowIfCancellationRequested();
    const std::string token = signedUp.Data->Ajwt;
    Task<UserModel> signIn = SignInWithToken(token);
    UserModel user = co_await signIn;
    alive.ThrowIfCancellationRequested();
    if (tokenHolderToo) _tokenHolder.SaveToken(AccountId(user), token);
    SaveAccountId(user);
    SaveToken(token);
    PlaxiSnapshot::Send();
    Task<> registration = FetchDevices();
    co_await registration;
    co_return user;
}

Task<UserModel> UserAccountService::SignInWithToken(std::string token) {
    const CancellationToken alive = _lifetime.token();
    auto logIn = _networkRequests.SilentLoginAsync(std::move(token));
    co_await logIn;
    alive.ThrowIfCancellationRequested();
    Task<UserModel> whoAmI = WhoAmIAsync();
    co_return co_await whoAmI;
}

Task<UserModel> UserAccountService::SilentLogin(std::string token) {
    if (token.empty()) throw std::invalid_argument("[UserAccountService] Token is empty");
    const CancellationToken alive = _lifetime.token();
    Task<std::optional<std::string>> logIn = FailureOf(_networkRequests.SilentLoginAsync(std::move(token)));
    const std::optional<std::string> failure = co_await logIn;
    alive.ThrowIfCancellationRequested();
    if (failure && failure->find(kAccountRemoved) != std::string::npos) {
        auto toGuest = _networkRequests.LogoutToGuestAfterAccountRemoval();
        co_await toGuest;
        alive.ThrowIfCancellationRequested();
        Task<UserModel> signUp = SilentSignUp();
        co_return co_await signUp;
    }
    Task<UserModel> whoAmI = WhoAmIAsync();
    UserModel user = co_await whoAmI;
    alive.ThrowIfCancellationRequested();
    SaveAccountId(user);
    co_return user;
}

Task<UserModel> UserAccountService::WhoAmIAsync() {
    const CancellationToken alive = _lifetime.token();
    auto whoAmI = _networkRequests.WhoAmIAsync();
    Network::Response<UserModel> answer = co_await whoAmI;
    alive.ThrowIfCancellationRequested();
    SaveAccountId(*answer.Data);
    _userModel = *answer.Data;
    co_return std::move(*answer.Data);
}

Task<> UserAccountService::FetchDevices() {
    const CancellationToken alive = _lifetime.token();
    auto listing = _networkRequests.GetAllDevices();
    Network::Response<std::vector<DeviceData>> devices = co_await listing;
    alive.ThrowIfCancellationRequested();
    Task<> registration = FetchDevices(std::move(*devices.Data));
    co_await registration;
}

Task<> UserAccountService::FetchDevices(std::vector<DeviceData> devices) {
    const DeviceData& current = _localDevice.CurrentDevice();
    const bool listed = std::any_of(devices.begin(), devices.end(),
                                    [&current](const DeviceData& device) { return device.DeviceID == current.DeviceID; });
    if (listed) co_return;
    auto adding = _networkRequests.AddDevice(current);
    co_await adding;
}

Task<> UserAccountService::LeaveDevice() {
    _tokenHolder.SetCurrentID(0);
    Task<> removal = RemoveDevice(GetDeviceId());
    co_await removal;
}

Task<std::optional<std::string>> UserAccountService::FailureOf(Task<> operation) {
    try {
        co_await operation;
    } catch (const Engine::Async::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        co_return std::string(error.what());
    }
    co_return std::nullopt;
}

Task<> UserAccountService::RemoveDevice(std::string deviceId) {
    auto removal = _networkRequests.DeleteDevice(std::move(deviceId));
    co_await removal;
}

void UserAccountService::SetAccountID() {
    _eventService.SetUserProperty("account_id", Engine::Text::JsonNode(GetUserId()));
    _eventService.SetIsAccountId(true);
}

Utils::Storage::PrefsStorage& UserAccountService::Storage() {
    assert(_playerStorage && "UserAccountService: call Initialize before any flow (the container does)");
    return *_playerStorage;
}

void UserAccountService::SaveAccountId(const UserModel& user) {
    Storage().Save(kAccountIdKey, AccountId(user));
}

void UserAccountService::SaveToken(const std::string& ajwt) {
    Storage().Save(kTokenKey, ajwt);
}

std::int32_t UserAccountService::AccountId(const UserModel& user) {
    return user.TovikAuthAccount ? user.TovikAuthAccount->ID : 0;
}

}  // namespace Runtime::User
