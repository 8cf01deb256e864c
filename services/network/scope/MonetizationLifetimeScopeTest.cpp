#include "services/network/scope/MonetizationLifetimeScope.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/DITypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/AccountTypes.h"
#include "services/account/IAccountService.h"
#include "services/account/IUserAccountService.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/EventService.h"
#include "services/network/GameCustomDataService.h"
#include "services/network/NetworkTypes.h"
#include "services/network/scope/BackendConfig.h"
#include "services/network/scope/GameServicesProxy.h"
#include "services/network/scope/ScopeTypes.h"
#include "tools/backend/Database.h"
#include "tools/backend/LocalBackend.h"
#include "utils/net/ConnectivitySettings.h"
#include "utils/net/InternetChecker.h"

namespace Runtime::Network::Scope {
namespace {

using Utils::InternetConnection::InternetChecker;

// The scope of the first scene with the game-services proxy in its auto-inject list. `extra`
// adds members to the scope's component.
std::string ScopeObjects(const std::string& extra = {}) {
    return R"({"objects": [{"id": "services", "name": "Services", "components": [
        {"type": "Runtime.Network.Scope.MonetizationLifetimeScope",
         "_autoInjectGameObjects": ["#proxy"],
         "_analyticsConfig": "settings/Analytics.asset.json",
         "_keychainConfigs": {"KeychainConfigSync": "settings/KeychainSync.asset.json",
                              "LocalKeychainConfig": "settings/KeychainLocal.asset.json"},
         "_serviceAddress": {"_name": "Backend", "_url": "https://api.curova.invalid", "_apiVersion": "v1",
                             "_storeKey": "curova-kids-clinic"},
         "_guestEmailDomain": "guest.curova.invalid")" +
           extra + R"(}],
        "children": [{"id": "proxy", "name": "GameServicesProxy",
                      "components": [{"type": "Runtime.Network.Scope.GameServicesProxy"}]}]}]})";
}

// Content of our own (analytics settings with one A/B test of the backend's seed, keychain
// settings), a local backend in this process named for the run by its config file, and launches
// of the game over one preferences file.
class MonetizationLifetimeScopeTest : public ::testing::Test {
protected:
    class Run {
    public:
        explicit Run(const MonetizationLifetimeScopeTest& test, const std::string& extra = {}) {
            Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(test.PrefsFile()));
            world.LoadObjects(ScopeObjects(extra));
            scope = world.world().activeScene().GetRootGameObjects().front()->GetComponent<MonetizationLifetimeScope>();
        }

        Engine::DI::Container& container() { return *scope->container(); }
        bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
            return world.StepWhile([&] { return !done(); }, limit);
        }
        bool StepUntilSignedIn() {
            return StepUntil([&] { return scope->accountStartUp().IsCompleted(); });
        }

        Engine::Testing::TestWorld world;
        MonetizationLifetimeScope* scope = nullptr;
    };

    MonetizationLifetimeScopeTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::DI::RegisterDITypes(registry);
        Utils::InternetConnection::RegisterNetTypes(registry);
        RegisterNetworkTypes(registry);
        Monetization::Account::RegisterAccountTypes(registry);
        Analytics::RegisterAnalyticsTypes(registry);
        RegisterScopeTypes(registry);

        Write("settings/Analytics.asset.json", R"({"$type": "Analytics.AnalyticsConfig",
            "address": "https://analytics.curova.invalid/track", "token": "tok-app-5d1e", "commonMoreAppsToken": "tok-common-9a7c",
            "sendDelay": 1, "abTestConfigs": ["tests/Speed.asset.json"]})");
        Write("tests/Speed.asset.json", R"({"$type": "Analytics.ABTestConfig", "_name": "menu_carousel_speed", "_id": 101,
            "_allVariants": ["carousel_slow", "carousel_fast"], "_variantHandler": null})");
        Write("settings/KeychainSync.asset.json", R"({"$type": "iOSKeychain.KeychainConfig", "IsSync": true})");
        Write("settings/KeychainLocal.asset.json", R"({"$type": "iOSKeychain.KeychainConfig"})");
        Write("settings/Connectivity.asset.json",
              R"({"$type": "Utils.InternetConnection.ConnectivitySettings", "probeUrl": "http://probe.curova.invalid/"})");
        Engine::Assets::SetContentRoot(_content.path());

        Engine::FileSystem::WriteAtomically(_folder / "backend" / "backend-settings.json", R"({"passwordIterations": 1000})");
        _backend = std::make_unique<Backend::LocalBackend>(_folder / "backend", CUROVA_BACKEND_SEED);
        BackendConfig::Load(_backend->folder().GameConfigFile()).UseForRun();
    }
    ~MonetizationLifetimeScopeTest() override {
        _backend.reset();
        BackendConfig::ClearForRun();
        Engine::Assets::SetContentRoot({});
        for (const std::string& line : _log.messages()) {
            for (const std::string& secret : _secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }

    void Write(const std::string& path, const std::string& text) { Engine::FileSystem::WriteAtomically(_content / path, text); }
    std::filesystem::path PrefsFile() const { return _folder / "data" / "PlayerPrefs.json"; }
    std::string Stored(const std::string& key) const {
        return Engine::PlayerPrefsStore::AtFile(PrefsFile())->GetString(key);
    }
    int Served(const std::string& methodAndPath) const {
        return _log.Count(Engine::LogLevel::Info, "[Backend] " + methodAndPath + " ");
    }
    int ApiRequests() const { return _log.Count(Engine::LogLevel::Info, "[Backend] GET /v1/") + _log.Count(Engine::LogLevel::Info, "[Backend] POST /v1/") +
                                     _log.Count(Engine::LogLevel::Info, "[Backend] DELETE /v1/"); }
    bool Ingested(const std::string& eventName) {
        for (const std::string& record : _backend->database().EventRecords()) {
            if (nlohmann::json::parse(record)["event"] == eventName) return true;
        }
        return false;
    }
    void KeepOutOfLog(std::string secret) {
        if (!secret.empty()) _secrets.push_back(std::move(secret));
    }
    void KeepTheTokensOutOfLog() {
        for (const char* key : {"userService.ajwt", NetworkServiceRequest::kCookieKey}) {
            std::string text = Stored(key);
            KeepOutOfLog(text.starts_with("\"") ? nlohmann::json::parse(text).get<std::string>() : text);
        }
        KeepOutOfLog("tok-app-5d1e");
    }

    Engine::Testing::LogCapture _log;  // outlives the backend's threads
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TempFolder _content;
    std::unique_ptr<Backend::LocalBackend> _backend;
    std::vector<std::string> _secrets;
};

TEST_F(MonetizationLifetimeScopeTest, TheFirstRunSignsUpReportsTheAccountAndGetsItsVariantsTheNextSignsIn) {
    std::string token;
    {
        Run run(*this);
        ASSERT_TRUE(run.StepUntilSignedIn()) << _log.Dump();
        ASSERT_EQ(_backend->database().Accounts().size(), 1u);
        const int accountId = _backend->database().Accounts()[0].id;
        auto& account = run.container().Resolve<Runtime::User::IUserAccountService>();
        EXPECT_EQ(account.GetUserId(), accountId);
        EXPECT_FALSE(account.IsSignedIn());
        EXPECT_EQ(Served("POST /v1/account/silentSignup"), 1);
        EXPECT_EQ(Served("POST /v1/account/devices"), 1);
        EXPECT_EQ(_backend->database().Devices(accountId).size(), 1u);
        EXPECT_EQ(Stored("userService.auth_id"), std::to_string(accountId));
        token = Stored("userService.ajwt");
        EXPECT_FALSE(token.empty());
        ASSERT_TRUE(run.StepUntil([&] { return Ingested("session_start"); })) << _log.Dump();
        for (const std::string& record : _backend->database().EventRecords()) {
            const auto properties = nlohmann::json::parse(record)["properties"];
            EXPECT_EQ(properties["account_id"], accountId) << record;
        }
        EXPECT_NE(Stored("ABTest.selected_abtest").find("\"101\""), std::string::npos) << Stored("ABTest.selected_abtest");
        auto* proxy = GameServicesProxy::Instance().Get();
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->GetUserId(), accountId);
        KeepTheTokensOutOfLog();
    }
    _log.Clear();
    {
        Run run(*this);
        ASSERT_TRUE(run.StepUntilSignedIn()) << _log.Dump();
        EXPECT_EQ(Served("POST /v1/account/silentLogin"), 1);
        EXPECT_EQ(Served("GET /v1/user/whoami"), 1);
        EXPECT_EQ(Served("POST /v1/account/silentSignup"), 0);
        EXPECT_EQ(Served("GET /v1/account/devices"), 0);
        EXPECT_EQ(Served("POST /v1/account/devices"), 0);
        EXPECT_EQ(Stored("userService.ajwt"), token);
        EXPECT_EQ(_backend->database().Accounts().size(), 1u);
        KeepTheTokensOutOfLog();
    }
    EXPECT_EQ(GameServicesProxy::Instance().Get(), nullptr) << "the proxy went with its world";
}

TEST_F(MonetizationLifetimeScopeTest, OfflineNothingIsSentUntilTheProbeAnswers) {
    _backend->faults().Set(Backend::Listener::Probe, "/", {Backend::FaultKind::Status, 503, -1});
    Run run(*this);
    auto& accountService = run.container().Resolve<Monetization::Account::IAccountService>();
    auto deletion = accountService.DeleteAccountAsync({});
    ASSERT_TRUE(run.StepUntil([&] { return deletion.IsCompleted(); }));
    try {
        deletion.GetResult();
        ADD_FAILURE() << "an offline deletion succeeded";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "No Internet Connection! (it is normal to see it in console)");
    }
    run.world.StepSeconds(35.f, 0.25f);
    EXPECT_FALSE(run.scope->accountStartUp().IsCompleted());
    EXPECT_EQ(ApiRequests(), 0) << _log.Dump();
    EXPECT_TRUE(_backend->database().Accounts().empty());

    _backend->faults().Clear();
    ASSERT_TRUE(run.StepUntil([&] {
        run.world.StepSeconds(0.25f, 0.25f);  // to the checker's next probe
        return run.scope->accountStartUp().IsCompleted();
    }));
    EXPECT_EQ(_backend->database().Accounts().size(), 1u);
    KeepTheTokensOutOfLog();
}

// A start-up whose sign-up fails (a time-out, a 5xx) is tried again until it succeeds.
TEST_F(MonetizationLifetimeScopeTest, AFailedStartUpIsTriedAgainOnceConnected) {
    _backend->faults().Set(Backend::Listener::Api, "/v1/account/silentSignup", {Backend::FaultKind::Status, 503, 2});
    Run run(*this);
    ASSERT_TRUE(run.StepUntil([&] { return Served("POST /v1/account/silentSignup") == 1; }));
    run.world.StepSeconds(5.f, 0.25f);
    EXPECT_EQ(Served("POST /v1/account/silentSignup"), 1) << "10 s apart";
    ASSERT_TRUE(run.StepUntil([&] {
        run.world.StepSeconds(0.25f, 0.25f);
        return run.scope->accountStartUp().IsCompleted();
    }));
    EXPECT_EQ(Served("POST /v1/account/silentSignup"), 3);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "The account start-up failed"), 2);
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
    EXPECT_EQ(run.container().Resolve<Runtime::User::IUserAccountService>().GetUserId(),
              _backend->database().Accounts().at(0).id);
    KeepTheTokensOutOfLog();
}

TEST_F(MonetizationLifetimeScopeTest, ServicesAreSingleInstancesThatOutliveSceneLoads) {
    Run run(*this);
    Engine::DI::Container& container = run.container();
    auto* account = &container.Resolve<Runtime::User::IUserAccountService>();
    auto* events = &container.Resolve<Analytics::IEventService>();
    EXPECT_EQ(events, &container.Resolve<Analytics::EventService>());
    auto& checker = container.Resolve<InternetChecker>();
    EXPECT_NE(&checker, &container.Resolve<GameCustomDataService>().internetChecker())
        << "the custom data service probes with a checker of its own";

    Write("scenes/Menu.scene.json", R"({"objects": [{"name": "Menu"}]})");
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
    ASSERT_NE(run.scope->container(), nullptr) << "the scope's object survives scene loads";
    EXPECT_EQ(&run.scope->container()->Resolve<Runtime::User::IUserAccountService>(), account);
    EXPECT_EQ(&run.scope->container()->Resolve<Analytics::IEventService>(), events);
    ASSERT_TRUE(run.StepUntilSignedIn());
    KeepTheTokensOutOfLog();
}

TEST_F(MonetizationLifetimeScopeTest, WithoutABackendTheScopeIsBuiltAndSendsNothing) {
    _backend.reset();
    BackendConfig::ClearForRun();
    Run run(*this);
    ASSERT_NE(run.scope->container(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Info, MonetizationLifetimeScope::kNoBackend), 1);
    EXPECT_TRUE(run.scope->accountStartUp().IsCompleted());
    auto& account = run.container().Resolve<Runtime::User::IUserAccountService>();
    auto update = account.UpdateUserData();
    ASSERT_TRUE(update.IsCompleted()) << "fails at once";
    EXPECT_THROW(update.GetResult(), RequestException);
    run.world.StepFrames(30);
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(MonetizationLifetimeScopeTest, AConfiguredCertificateThatCannotBeReadFailsTheScope) {
    BackendConfig::ClearForRun();
    struct Case {
        const char* name;
        std::string settings;
    } cases[] = {
        {"PEM", R"(, "_clientCertificate": "certificates/missing.pem", "_clientKey": "certificates/missing-key.pem")"},
        {"PKCS#12", R"(, "_clientBundle": "certificates/missing.p12")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        Run run(*this, c.settings);
        EXPECT_EQ(run.scope->container(), nullptr);
        EXPECT_EQ(_log.Count(Engine::LogLevel::Exception) + _log.Count(Engine::LogLevel::Error, "cannot be read"), 1)
            << _log.Dump();
    }
}

TEST_F(MonetizationLifetimeScopeTest, TheProxyFailsWithoutAnAccountServiceAndIsGoneWithItsObject) {
    Engine::Testing::TestWorld world;
    world.LoadObjects(R"({"objects": [{"name": "Proxy", "components": [{"type": "Runtime.Network.Scope.GameServicesProxy"}]}]})");
    GameServicesProxy* proxy = GameServicesProxy::Instance().Get();
    ASSERT_NE(proxy, nullptr);
    EXPECT_THROW(proxy->GetUserId(), std::logic_error);
    EXPECT_FALSE(proxy->NextActivity());
    proxy->SetNextActivity(true);
    EXPECT_TRUE(proxy->NextActivity());
    Engine::World::Current().Destroy(&proxy->gameObject());
    world.Step();
    EXPECT_EQ(GameServicesProxy::Instance().Get(), nullptr);
}

}  // namespace
}  // namespace Runtime::Network::Scope
