#include "services/account/UserAccountService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "services/account/Detail/AccountFixture.h"
#include "services/account/PlaxiSnapshot.h"
#include "services/network/RequestException.h"

namespace Runtime::User {
namespace {

using Engine::Async::CancellationToken;
using Network::RequestException;

class UserAccountServiceTest : public Testing::AccountFixture {
protected:
    UserAccountServiceTest() {
        PlaxiSnapshot::SetSender([this] { ++_snapshots; });
    }
    ~UserAccountServiceTest() override { PlaxiSnapshot::SetSender({}); }

    // The token a "userService" key holds, kept out of the log from now on.
    std::string StoredToken() {
        const std::string text = Run::Stored("ajwt");
        if (text.empty()) return {};
        std::string token = nlohmann::json::parse(text).get<std::string>();
        KeepOutOfLog(token);
        return token;
    }
    // A guest account made on the backend by another install, and its sign-in token.
    std::string OtherInstallsToken(Run& run) {
        auto signUp = run.requests->SilentSignAsync();
        std::string token = run.Await(signUp).Data->Ajwt;
        KeepOutOfLog(token);
        return token;
    }
    std::vector<int> AccountIds() {
        std::vector<int> ids;
        for (const Backend::AccountRow& account : _backend->database().Accounts()) ids.push_back(account.id);
        return ids;
    }
    // The backend's request lines in order, as "METHOD /v1/PATH".
    std::vector<std::string> ApiRequests() const {
        std::vector<std::string> lines;
        for (const std::string& message : _log.messages()) {
            if (!message.starts_with("[Backend] ")) continue;
            const std::string line = message.substr(10);
            lines.push_back(line.substr(0, line.rfind(' ')));
        }
        return lines;
    }

    int _snapshots = 0;
};

TEST_F(UserAccountServiceTest, TheFirstRunSignsUpAGuestAndTheNextSignsInSilently) {
    std::string firstToken;
    int accountId = 0;
    {
        Run run(*this);
        run.Await(run.service->InitAsync());
        ASSERT_EQ(AccountIds().size(), 1u);
        accountId = AccountIds()[0];
        EXPECT_EQ(ApiRequests(), (std::vector<std::string>{
                                     "POST /v1/account/silentSignup", "POST /v1/account/silentLogin",
                                     "GET /v1/user/whoami", "GET /v1/account/devices", "POST /v1/account/devices"}));
        firstToken = StoredToken();
        EXPECT_FALSE(firstToken.empty());
        EXPECT_EQ(Run::Stored("auth_id"), std::to_string(accountId));
        EXPECT_EQ(run.service->GetUserId(), accountId);
        EXPECT_FALSE(run.service->IsSignedIn()) << "a guest is not signed in";
        EXPECT_EQ(run.events.properties["account_id"], accountId);
        EXPECT_TRUE(run.events.isAccountId);
        EXPECT_EQ(_snapshots, 1);
        const auto devices = _backend->database().Devices(accountId);
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(devices[0].deviceId, run.service->GetDeviceId());
        EXPECT_TRUE(run.tokens->Tokens().empty()) << "the silent sign-up leaves the token holder alone";
        KeepOutOfLog(Network::NetworkServiceRequest::CookiePrefs());
    }
    _log.Clear();
    {
        Run run(*this);
        run.Await(run.service->InitAsync());
        EXPECT_EQ(ApiRequests(), (std::vector<std::string>{"POST /v1/account/silentLogin", "GET /v1/user/whoami"}));
        EXPECT_EQ(StoredToken(), firstToken);
        EXPECT_EQ(run.service->GetUserId(), accountId);
        EXPECT_EQ(run.events.properties["account_id"], accountId);
        EXPECT_EQ(AccountIds().size(), 1u);
        EXPECT_EQ(_snapshots, 1) << "no new token, no snapshot";
    }
}

TEST_F(UserAccountServiceTest, AnAccountRemovedOnTheBackendIsReplacedByANewGuest) {
    std::string oldToken;
    {
        Run run(*this);
        run.Await(run.service->InitAsync());
        oldToken = StoredToken();
    }
    const int removed = AccountIds()[0];
    _backend->database().MarkDeleted(removed, "2026-12-30T10:00:00Z");
    _log.Clear();
    Run run(*this);
    run.Await(run.service->InitAsync());
    EXPECT_EQ(ApiRequests(), (std::vector<std::string>{
                                 "POST /v1/account/silentLogin", "GET /v1/user/guestAfterAccountRemoval",
                                 "POST /v1/account/silentSignup", "POST /v1/account/silentLogin", "GET /v1/user/whoami",
                                 "GET /v1/account/devices", "POST /v1/account/devices"}));
    ASSERT_EQ(AccountIds().size(), 2u);
    const int guest = AccountIds()[1];
    EXPECT_EQ(run.service->GetUserId(), guest);
    EXPECT_EQ(Run::Stored("auth_id"), std::to_string(guest));
    const std::string newToken = StoredToken();
    EXPECT_FALSE(newToken.empty());
    EXPECT_NE(newToken, oldToken);
    EXPECT_EQ(run.events.properties["account_id"], guest);
}

TEST_F(UserAccountServiceTest, AFailedSilentLogInIsDroppedAndWhoAmIDecides) {
    {
        Run run(*this);
        run.Await(run.service->InitAsync());
    }
    const int accountId = AccountIds()[0];
    {
        SCOPED_TRACE("the session of the last run still answers who-am-I");
        _backend->faults().Set(Backend::Listener::Api, "/v1/account/silentLogin", {Backend::FaultKind::Status, 503, 1});
        Run run(*this);
        _log.Clear();
        run.Await(run.service->InitAsync());
        EXPECT_EQ(run.service->GetUserId(), accountId);
        EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0) << _log.Dump();
    }
    {
        SCOPED_TRACE("who-am-I failing too fails the start-up; the account id is not reported");
        _backend->faults().Set(Backend::Listener::Api, "/v1/account/silentLogin", {Backend::FaultKind::Status, 503, 1});
        _backend->faults().Set(Backend::Listener::Api, "/v1/user/whoami", {Backend::FaultKind::Status, 503, 1});
        Run run(*this);
        EXPECT_THROW(run.Await(run.service->InitAsync()), RequestException);
        bool loaded = true;
        EXPECT_EQ(run.service->GetUserId(loaded), 0);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(run.events.isAccountId);
        EXPECT_FALSE(run.events.properties.contains("account_id"));
    }
}

TEST_F(UserAccountServiceTest, LogOutAndDeletionEachEndWithANewGuest) {
    Run run(*this);
    run.Await(run.service->InitAsync());
    int logouts = 0;
    run.service->AddUserLogout(IUserAccountService::AccountEvent::Of([&] { ++logouts; }));
    const int first = run.service->GetUserId();

    const UserModel second = run.Await(run.service->LogOut(CancellationToken::None()));
    const UserModel third = run.Await(run.service->LogOut(CancellationToken::None()));
    EXPECT_EQ(logouts, 2);
    EXPECT_EQ(AccountIds(), (std::vector<int>{first, second.TovikAuthAccount->ID, third.TovikAuthAccount->ID}));
    EXPECT_EQ(run.service->GetUserId(), third.TovikAuthAccount->ID);
    EXPECT_EQ(Run::Stored("auth_id"), std::to_string(third.TovikAuthAccount->ID));
    EXPECT_EQ(run.tokens->Tokens().size(), 2u) << "each guest's token, the first account's never given";
    EXPECT_EQ(run.tokens->Tokens().at(third.TovikAuthAccount->ID), StoredToken());
    EXPECT_TRUE(_backend->database().Devices(first).empty()) << "the device left the first account";

    const UserModel fourth = run.Await(run.service->DeleteAccount(CancellationToken::None()));
    EXPECT_EQ(logouts, 2) << "a deletion raises no log-out";
    EXPECT_TRUE(_backend->database().FindAccount(third.TovikAuthAccount->ID)->deletedAt);
    EXPECT_FALSE(run.tokens->Tokens().contains(third.TovikAuthAccount->ID));
    EXPECT_TRUE(run.tokens->Tokens().contains(fourth.TovikAuthAccount->ID));
    EXPECT_EQ(run.service->GetUserId(), fourth.TovikAuthAccount->ID);
    EXPECT_EQ(run.tokens->CurrentID(), 0);
}

TEST_F(UserAccountServiceTest, ADeletionWithoutALoadedUserIsStillSent) {
    {
        Run run(*this);
        run.Await(run.service->InitAsync());
    }
    const int accountId = AccountIds()[0];
    Run run(*this);  // signed in by the stored cookie, no who-am-I asked yet
    run.tokens->SaveToken(0, "token-under-zero");
    run.Await(run.service->DeleteAccount(CancellationToken::None()));
    EXPECT_TRUE(_backend->database().FindAccount(accountId)->deletedAt);
    EXPECT_FALSE(run.tokens->Tokens().contains(0));
    EXPECT_EQ(AccountIds().size(), 2u);
}

TEST_F(UserAccountServiceTest, LogOutOfflineWarnsFailsAndRaisesNothing) {
    Run run(*this);
    run.Await(run.service->InitAsync());
    const std::string token = StoredToken();
    int logouts = 0;
    run.service->AddUserLogout(IUserAccountService::AccountEvent::Of([&] { ++logouts; }));
    _backend.reset();
    _log.Clear();
    EXPECT_THROW(run.Await(run.service->LogOut(CancellationToken::None())), RequestException);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "ConnectFailure"), 1) << _log.Dump();
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(StoredToken(), token);
}

TEST_F(UserAccountServiceTest, RegistrationAddsTheEmailToTheSameAccount) {
    Run run(*this);
    run.Await(run.service->InitAsync());
    const int accountId = run.service->GetUserId();
    const std::string token = StoredToken();
    KeepOutOfLog("Parent-pass-1");
    const UserModel user = run.Await(run.service->RegisterUserAsync("Parent@Example.org", "Parent-pass-1", {}));
    EXPECT_EQ(user.TovikAuthAccount->ID, accountId);
    ASSERT_EQ(user.TovikAuthAccount->EmailAuths.size(), 1u);
    EXPECT_EQ(user.TovikAuthAccount->EmailAuths[0].Email, "parent@example.org");
    EXPECT_EQ(run.service->GetEmail(), "parent@example.org");
    EXPECT_TRUE(run.service->IsSignedIn());
    EXPECT_EQ(StoredToken(), token);
    EXPECT_TRUE(run.tokens->Tokens().empty());
}

TEST_F(UserAccountServiceTest, LogInRemovesListsAndAddsTheDeviceAndKeepsTheTokenInTheHolderOnly) {
    Run run(*this);
    run.Await(run.service->InitAsync());
    const int parent = run.service->GetUserId();
    KeepOutOfLog("Parent-pass-1");
    run.Await(run.service->RegisterUserAsync("parent@example.org", "Parent-pass-1", {}));
    run.Await(run.service->LogOut({}));
    const std::string guestToken = StoredToken();
    _log.Clear();

    const UserModel user = run.Await(run.service->LogInAsync("parent@example.org", "Parent-pass-1", {}));
    EXPECT_EQ(user.TovikAuthAccount->ID, parent);
    const std::string deviceRemoval = "DELETE /v1/account/devices/" + run.service->GetDeviceId();
    EXPECT_EQ(ApiRequests(), (std::vector<std::string>{"POST /v1/account/login", deviceRemoval, "GET /v1/account/devices",
                                                       "GET /v1/user/whoami", "POST /v1/account/devices"}));
    EXPECT_EQ(_backend->database().Devices(parent).size(), 1u);
    EXPECT_EQ(StoredToken(), guestToken) << "\"ajwt\" is not changed by a log-in";
    ASSERT_TRUE(run.tokens->Tokens().contains(parent));
    KeepOutOfLog(run.tokens->Tokens().at(parent));
    EXPECT_EQ(run.tokens->CurrentID(), 0);
    EXPECT_TRUE(run.service->IsSignedIn());
}

TEST_F(UserAccountServiceTest, AHandedOverTokenSignsInAndAForgedOneChangesNothing) {
    Run run(*this);
    run.Await(run.service->InitAsync());
    int authorized = 0;
    run.service->AddUserAuthorized(IUserAccountService::AccountEvent::Of([&] { ++authorized; }));
    const std::string ownToken = StoredToken();
    const std::string cookie = Network::NetworkServiceRequest::CookiePrefs();
    KeepOutOfLog(cookie);
    const int ownId = run.service->GetUserId();
    {
        SCOPED_TRACE("forged");
        const std::string forged =
            "eyJhbGciOiJIUzI1NiJ9.eyJhY2NvdW50SWQiOjF9.c2lnbmVkLWJ5LXNvbWVib2R5LWVsc2U";
        KeepOutOfLog(forged);
        EXPECT_THROW(run.Await(run.service->SignWithAJWT(forged)), RequestException);
        EXPECT_EQ(authorized, 0);
        EXPECT_EQ(StoredToken(), ownToken);
        EXPECT_EQ(Run::Stored("auth_id"), std::to_string(ownId));
        EXPECT_EQ(Network::NetworkServiceRequest::CookiePrefs(), cookie);
        EXPECT_TRUE(run.tokens->Tokens().empty());
        run.Await(run.service->UpdateUserData());
        EXPECT_EQ(run.service->GetUserId(), ownId) << "the session still answers";
    }
    {
        SCOPED_TRACE("issued by the backend");
        const std::string handedOver = OtherInstallsToken(run);
        const int snapshots = _snapshots;
        run.Await(run.service->SignWithAJWT(handedOver));
        EXPECT_EQ(authorized, 1);
        EXPECT_EQ(StoredToken(), handedOver);
        EXPECT_EQ(run.service->GetUserId(), AccountIds().back());
        EXPECT_NE(run.service->GetUserId(), ownId);
        EXPECT_EQ(run.events.properties["account_id"], AccountIds().back());
        EXPECT_EQ(_snapshots, snapshots + 1);
        bool loaded = false;
        EXPECT_EQ(run.service->GetAJWT(loaded), handedOver);
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(run.tokens->Tokens().empty()) << "the token holder is not touched";
    }
}

// Each backend fault on each operation's request: the operation fails with the client's
// RequestException, nothing stored changes and no event is raised. (A dropped or malformed answer
// may come after the backend did the work: the install still holds what it held.)
TEST_F(UserAccountServiceTest, FaultsFailTheOperationAndChangeNothing) {
    using Backend::FaultKind;
    struct Fault {
        const char* name;
        Backend::Fault fault;
        const char* inMessage;
        float frame;  // long frames let a time-out pass quickly
    } faults[] = {
        // Served only when the backend stops: after the client gave up, it changes nothing.
        {"time-out", {FaultKind::Delay, 600000, 1}, "Code: 408", 0.25f},
        {"503", {FaultKind::Status, 503, 1}, "Code: 503", Engine::Testing::TestWorld::kFrame},
        {"dropped connection", {FaultKind::DropAfterHeaders, 0, 1}, "StatusCode: ", Engine::Testing::TestWorld::kFrame},
        {"malformed line", {FaultKind::CutShort, 0, 1}, "MalformedAnswer", Engine::Testing::TestWorld::kFrame},
        {"error envelope", {FaultKind::ErrorEnvelope, 1500, 1}, "Code: 1500", Engine::Testing::TestWorld::kFrame},
    };
    struct Operation {
        const char* name;
        const char* path;
        std::function<Engine::Async::Task<>(Run&, const std::string& token)> start;
    } operations[] = {
        {"silent log-in", "/v1/account/silentLogin",
         [](Run& run, const std::string& token) { return run.service->SignWithAJWT(token); }},
        {"who-am-I", "/v1/user/whoami", [](Run& run, const std::string&) { return run.service->UpdateUserData(); }},
        {"log-out", "/v1/account/logout",
         [](Run& run, const std::string&) -> Engine::Async::Task<> { return run.service->LogOut({}); }},
        {"deletion", "/v1/account",
         [](Run& run, const std::string&) -> Engine::Async::Task<> { return run.service->DeleteAccount({}); }},
    };
    {
        Run first(*this);
        first.Await(first.service->InitAsync());
    }
    for (const Operation& operation : operations) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(operation.name) + ", " + fault.name);
            Run run(*this);
            run.Await(run.service->InitAsync());
            int events = 0;
            run.service->AddUserAuthorized(IUserAccountService::AccountEvent::Of([&] { ++events; }));
            run.service->AddUserLogout(IUserAccountService::AccountEvent::Of([&] { ++events; }));
            const std::string handedOver = OtherInstallsToken(run);
            const std::string token = StoredToken();
            const std::string accountId = Run::Stored("auth_id");
            const std::string cookie = Network::NetworkServiceRequest::CookiePrefs();
            KeepOutOfLog(cookie);
            const std::map<std::int64_t, std::string> held = run.tokens->Tokens();
            const int userId = run.service->GetUserId();

            _backend->faults().Set(Backend::Listener::Api, operation.path, fault.fault);
            try {
                run.Await(operation.start(run, handedOver), fault.frame);
                ADD_FAILURE() << "the operation succeeded";
            } catch (const RequestException& error) {
                EXPECT_NE(std::string(error.what()).find(fault.inMessage), std::string::npos) << error.what();
            }
            EXPECT_EQ(StoredToken(), token);
            EXPECT_EQ(Run::Stored("auth_id"), accountId);
            EXPECT_EQ(Network::NetworkServiceRequest::CookiePrefs(), cookie);
            EXPECT_EQ(run.tokens->Tokens(), held);
            EXPECT_EQ(run.service->GetUserId(), userId);
            EXPECT_EQ(events, 0);
        }
    }
}

TEST(UserAccountService, TheSignedInRule) {
    constexpr const char* kGuestDomain = "guest.curova.invalid";
    struct Case {
        const char* name;
        std::optional<std::string> email;  // nullopt: no account in the model
        int providers;
        std::string_view guestDomain;
        bool signedIn;
    } cases[] = {
        {"no account", std::nullopt, 0, kGuestDomain, false},
        {"guest e-mail", "guest-7@guest.curova.invalid", 0, kGuestDomain, false},
        {"guest e-mail and a provider", "guest-7@guest.curova.invalid", 1, kGuestDomain, true},
        {"no e-mail, no provider", "", 0, kGuestDomain, false},
        {"no e-mail, a provider", "", 1, kGuestDomain, true},
        {"own e-mail", "parent@example.org", 0, kGuestDomain, true},
        {"no guest domain configured: any e-mail", "guest-7@guest.curova.invalid", 0, "", true},
    };
    EXPECT_FALSE(UserAccountService::IsSignedInUser(nullptr, kGuestDomain));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserModel model;
        if (c.email) {
            model.TovikAuthAccount.emplace();
            model.TovikAuthAccount->Email = *c.email;
            model.TovikAuthAccount->ProviderAuths.resize(static_cast<std::size_t>(c.providers));
        }
        EXPECT_EQ(UserAccountService::IsSignedInUser(&model, c.guestDomain), c.signedIn);
    }
}

}  // namespace
}  // namespace Runtime::User
