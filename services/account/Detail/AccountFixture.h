#pragma once

// Shared by the account tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/KeychainConfig.h"
#include "services/account/LocalDevice.h"
#include "services/account/TokenHolder.h"
#include "services/account/UserAccountService.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/IEventService.h"
#include "services/network/NetworkRequests.h"
#include "tools/backend/Database.h"
#include "tools/backend/LocalBackend.h"

namespace Runtime::User::Testing {

// The analytics sink as the account uses it: user properties and the account-id mark.
class RecordingEventService final : public Analytics::IEventService {
public:
    bool IsAccountId() const override { return isAccountId; }
    void SetIsAccountId(bool value) override { isAccountId = value; }
    bool IsAbTestPropertySet() const override { return false; }
    bool IsUserIdSet() const override { return properties.contains("account_id"); }
    bool IsAbTestGroupNameSet() const override { return false; }
    std::optional<bool> FromInviteFriend() const override { return std::nullopt; }
    void SetFromInviteFriend(std::optional<bool>) override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, Engine::Text::JsonNode) override {}
    void SetUserProperty(const Engine::Text::JsonNode&) override {}
    void SetUserProperty(const std::string& key, Engine::Text::JsonNode property) override {
        properties[key] = std::move(property);
    }
    void AddExternalProperty(const std::string&, Engine::Text::JsonNode) override {}
    void UpdateExternalProperty(const std::string&, Engine::Text::JsonNode) override {}
    Engine::Async::Task<> SendEventsForced() override { return {}; }

    Engine::Text::JsonNode properties = Engine::Text::JsonNode::object();
    bool isAccountId = false;
};

// A local backend in this process (mutual TLS, password hashing kept cheap) and launches of the
// game over one preferences file: each Run is a new world with its own account service. Log lines
// are captured; no test may leave a token, cookie or password in them.
class AccountFixture : public ::testing::Test {
protected:
    // One launch: a world with the preferences of the data folder, the account service and what it uses.
    class Run {
    public:
        explicit Run(AccountFixture& fixture) {
            Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(fixture.PrefsFile()));
            requests = fixture.Requests();
            device = std::make_unique<LocalDevice>(keychain);
            tokens = std::make_unique<Monetization::Account::TokenHolders::TokenHolder>(keychain, keychain);
            data = std::make_unique<Analytics::EventDataService>(config, "", [] { return 1700000000; });
            service = std::make_unique<UserAccountService>(*requests, events, *data, *device, *tokens,
                                                           fixture._backend->folder().settings().guestEmailDomain);
            service->Initialize();
        }
        ~Run() {
            service.reset();
            data.reset();
        }

        // Steps frames of `deltaTime` (long ones let a time-out pass quickly) until the task ends;
        // its result, or its failure rethrown.
        template <class T>
        T Await(Engine::Async::Task<T> task, float deltaTime = Engine::Testing::TestWorld::kFrame) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
                world.Step(deltaTime);
                Engine::Net::WebRequestEngine::Current().WaitForActivity(20);
            }
            if (!task.IsCompleted()) throw std::runtime_error("the task did not end in time");
            return task.GetResult();
        }
        // The stored text of a "userService" key ("" when absent).
        static std::string Stored(const std::string& key) {
            return Engine::PlayerPrefs::GetString("userService." + key, "");
        }

        Engine::Testing::TestWorld world;
        iOSKeychain::KeychainConfig keychain;
        Analytics::AnalyticsConfig config;
        RecordingEventService events;
        std::unique_ptr<Network::NetworkRequests> requests;
        std::unique_ptr<LocalDevice> device;
        std::unique_ptr<Monetization::Account::TokenHolders::TokenHolder> tokens;
        std::unique_ptr<Analytics::EventDataService> data;
        std::unique_ptr<UserAccountService> service;
    };

    AccountFixture() {
        Engine::FileSystem::WriteAtomically(_folder / "backend" / "backend-settings.json", R"({"passwordIterations": 1000})");
        _backend = std::make_unique<Backend::LocalBackend>(_folder / "backend", CUROVA_BACKEND_SEED);
        Engine::Net::WebRequest::SetDefaultCaFile(_backend->folder().AuthorityFile());
    }
    ~AccountFixture() override {
        _backend.reset();
        Engine::Net::WebRequest::SetDefaultCaFile({});
        for (const std::string& line : _log.messages()) {
            for (const std::string& secret : _secrets) {
                EXPECT_EQ(line.find(secret), std::string::npos) << "a secret in the log: " << line;
            }
        }
    }

    std::filesystem::path PrefsFile() const { return _folder / "data" / "PlayerPrefs.json"; }
    std::unique_ptr<Network::NetworkRequests> Requests() const {
        const auto& certificates = _backend->folder().certificates();
        const auto& settings = _backend->folder().settings();
        Network::ServiceAddress address{"Local backend", _backend->ApiUrl(), settings.apiVersion, settings.storeKey};
        auto client = std::make_unique<Network::NetworkServiceRequest>(
            address.BaseUrl(),
            Engine::Net::ClientCertificate::FromPem(certificates.clientCertificatePem, certificates.clientKeyPem),
            _backend->folder().AuthorityFile(), true);
        return std::make_unique<Network::NetworkRequests>(address, std::move(client));
    }
    // Requests of the API that the backend answered, as "METHOD /v1/PATH".
    int Served(const std::string& methodAndPath) const {
        return _log.Count(Engine::LogLevel::Info, "[Backend] " + methodAndPath + " ");
    }
    // Texts the log must never hold, checked when the test ends.
    void KeepOutOfLog(std::string secret) {
        if (!secret.empty()) _secrets.push_back(std::move(secret));
    }

    Engine::Testing::LogCapture _log;  // outlives the backend's threads
    Engine::Testing::TempFolder _folder;
    std::unique_ptr<Backend::LocalBackend> _backend;
    std::vector<std::string> _secrets;
};

}  // namespace Runtime::User::Testing
