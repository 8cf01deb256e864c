#include "services/account/AccountService.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/IUserAccountService.h"
#include "services/account/PlayerRequestException.h"
#include "services/network/RequestException.h"
#include "tools/backend/LocalBackend.h"
#include "utils/net/InternetChecker.h"

namespace Monetization::Account {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Runtime::User::UserModel;

// The user account service as the account service sees it: the calls it gets, and the outcome
// each operation gives (a user model with the account id 7, or `failure`).
class ScriptedUserAccount final : public Runtime::User::IUserAccountService {
public:
    void AddUserAuthorized(AccountEvent) override {}
    void RemoveUserAuthorized(const AccountEvent&) override {}
    void AddUserLogout(AccountEvent) override {}
    void RemoveUserLogout(const AccountEvent&) override {}
    bool IsSignedIn() const override { return false; }
    Task<> InitAsync() override { return {}; }
    std::int32_t GetUserId() const override { return 0; }
    std::string GetEmail() const override { return {}; }
    std::optional<std::vector<Runtime::User::ProviderAuths>> GetProviderAuths() const override { return {}; }
    std::string GetDeviceId() override { return {}; }
    std::string GetAJWT(bool& loaded) override {
        loaded = false;
        return {};
    }
    std::int32_t GetUserId(bool& loaded) const override {
        loaded = false;
        return 0;
    }
    Task<UserModel> LogInAsync(std::string email, std::string password, CancellationToken) override {
        return Outcome("LogIn " + email + " " + password);
    }
    Task<UserModel> RegisterUserAsync(std::string email, std::string password, CancellationToken) override {
        return Outcome("Register " + email + " " + password);
    }
    Task<UserModel> LogOut(CancellationToken) override { return Outcome("LogOut"); }
    Task<UserModel> DeleteAccount(CancellationToken) override { return Outcome("DeleteAccount"); }
    Task<> UpdateUserData() override { return {}; }
    Task<> SignWithAJWT(std::string) override { return {}; }

    std::vector<std::string> calls;
    std::exception_ptr failure;

private:
    Task<UserModel> Outcome(std::string call) {
        calls.push_back(std::move(call));
        if (failure) return Task<UserModel>::FromException(failure);
        UserModel user;
        user.TovikAuthAccount.emplace().ID = 7;
        return Task<UserModel>::FromResult(std::move(user));
    }
};

// The exception object `failure` holds.
const std::exception* Thrown(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return &error;
    }
    return nullptr;
}

// The four actions, started the way the account tab starts them.
const std::vector<std::pair<const char*, std::function<Task<UserModel>(IAccountService&)>>>& Actions() {
    static const std::vector<std::pair<const char*, std::function<Task<UserModel>(IAccountService&)>>> actions = {
        {"LogIn parent@example.org pw-1", [](IAccountService& s) { return s.LogInAsync("parent@example.org", "pw-1", {}); }},
        {"Register parent@example.org pw-1", [](IAccountService& s) { return s.SignUpAsync("parent@example.org", "pw-1", {}); }},
        {"LogOut", [](IAccountService& s) { return s.LogOutAsync({}); }},
        {"DeleteAccount", [](IAccountService& s) { return s.DeleteAccountAsync({}); }},
    };
    return actions;
}

// The probe is the local backend's, which a test can make answer 503.
class AccountServiceTest : public ::testing::Test {
protected:
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(_world.StepWhile([&] { return !task.IsCompleted(); }));
        return task.GetResult();
    }

    Engine::Testing::LogCapture _log;
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld _world;
    Backend::LocalBackend _backend{_folder / "backend", CUROVA_BACKEND_SEED};
    Utils::InternetConnection::InternetChecker _checker{_backend.ProbeUrl()};
    ScriptedUserAccount _userAccount;
    AccountService _service{_userAccount, _checker};
};

TEST_F(AccountServiceTest, OfflineEveryActionIsRefusedWithTheSameMessageAndNothingIsStarted) {
    _backend.faults().Set(Backend::Listener::Probe, "/", {Backend::FaultKind::Status, 503, -1});
    for (const auto& [name, start] : Actions()) {
        SCOPED_TRACE(name);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Await(start(_service));
                ADD_FAILURE() << "done offline";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "No Internet Connection! (it is normal to see it in console)");
            }
        }
    }
    EXPECT_TRUE(_userAccount.calls.empty());
}

TEST_F(AccountServiceTest, OnlineTheUserAccountServicesOutcomeIsPassedOnUnchanged) {
    for (const auto& [name, start] : Actions()) {
        SCOPED_TRACE(name);
        _userAccount.calls.clear();
        _userAccount.failure = nullptr;
        EXPECT_EQ(Await(start(_service)).TovikAuthAccount->ID, 7);
        EXPECT_EQ(_userAccount.calls, std::vector<std::string>{name});

        const Runtime::Network::RequestException refused({1401, "x", "WrongCredentials"}, "/v1/account/logout");
        _userAccount.failure = std::make_exception_ptr(refused);
        try {
            Await(start(_service));
            ADD_FAILURE() << "the failure was swallowed";
        } catch (const Runtime::Network::RequestException& error) {
            EXPECT_EQ(&error, Thrown(_userAccount.failure)) << "the same exception object";
        }
    }
}

TEST(PlayerRequestException, TheMessageNamesDescriptionCodeAndStatusAndEndsTheLine) {
    const PlayerRequestException error({1404, "x", "404"}, "/v1/account");
    EXPECT_STREQ(error.what(), "Description: x | Code: 1404 | StatusCode: 404\n");
    EXPECT_EQ(error.ErrorDescription().Code, 1404);
    EXPECT_EQ(error.Path(), "/v1/account");
}

}  // namespace
}  // namespace Monetization::Account
