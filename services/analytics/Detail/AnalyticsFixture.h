#pragma once

// Shared by the analytics tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/crypto/Guid.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/EventService.h"
#include "services/network/GameCustomDataService.h"
#include "services/network/NetworkRequests.h"
#include "tools/backend/Database.h"
#include "tools/backend/LocalBackend.h"
#include "utils/net/InternetChecker.h"

namespace Analytics::Testing {

inline constexpr const char* kAppToken = "tok-app-7f3a95";
inline constexpr const char* kCommonToken = "tok-common-91c2e4";
inline constexpr const char* kDeviceId = "0b7e3c7a-5d1f-4c2e-9a4b-6f8d2e1c3a5b";

// The analytics settings a test runs with.
struct Settings {
    int maxSyncEvents = 100;
    int sendDelay = 1000;  // seconds: the loop stays out of the way unless a test wants it
    std::string address;   // empty: the backend's ingest
};

// A local backend in this process whose routing record is chosen by the test, the analytics
// settings pointing at its ingest, and runs of the game over one data folder: each Run is a new
// world (a launch) with its own state and event service; reachability is the world's. Log lines are captured; no test may
// leave a project token in them.
class AnalyticsFixture : public ::testing::Test {
protected:
    // One launch: world, preferences from the data folder, state and event service.
    class Run {
    public:
        Run(AnalyticsFixture& fixture, std::string notMonetizedVersion = {}) {
            Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(fixture._dataFolder / "PlayerPrefs.json"));
            config = Engine::Assets::Current().Load<AnalyticsConfig>(AnalyticsConfig::kPath);
            requests = fixture.Requests();
            checker = std::make_unique<Utils::InternetConnection::InternetChecker>(fixture._backend->ProbeUrl());
            customData = std::make_unique<Runtime::Network::GameCustomDataService>(*requests, fixture._backend->ProbeUrl());
            state = std::make_unique<EventDataService>(*config, std::move(notMonetizedVersion), [] { return 1700000000; });
            events = std::make_unique<EventService>(*config, *state, *checker, *customData);
        }
        ~Run() {
            events.reset();
            state.reset();
        }

        // The start-up steps these tests need: launch counted, allowed names, device id, Init,
        // and frames until the routing is known.
        void Start(std::vector<std::string> allowed = {"session_start", "ab_test", "launch_first_time"}) {
            state->Init();
            state->SetAllowedEvents(std::move(allowed));
            state->SetDeviceId(kDeviceId);
            events->Init();
            ASSERT_TRUE(world.StepWhile([&] { return !events->IsInitialized(); })) << "the routing did not load";
        }
        // Records and waits until the records are stored.
        void Record(const std::string& name, Engine::Text::JsonNode params = Engine::Text::JsonNode::object()) {
            Engine::Async::Task<> done = events->SendEventAsync(name, std::move(params));
            ASSERT_TRUE(world.StepWhile([&] { return !done.IsCompleted(); }));
            done.GetResult();
        }
        bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
            return world.StepWhile([&] { return !condition(); }, limit);
        }
        std::size_t Waiting() const { return state->TempEventData().size(); }
        // Stores `count` records made like recorded ones, each with the parameter "n" = first + i.
        void Store(int count, int first = 0) {
            state->SetDeviceId(kDeviceId);  // the ingest refuses records without one
            Engine::Text::JsonNode records = state->TempEventData();
            for (int i = 0; i < count; ++i) {
                Engine::Text::JsonNode properties = state->GetUserProperty(false);
                properties["idx"] = 0;
                properties["n"] = first + i;
                records[Engine::Crypto::Guid::NewGuid()] = {{"event", "session_start"}, {"properties", std::move(properties)}};
            }
            state->SetTempEventData(std::move(records));
        }

        Engine::Testing::TestWorld world;
        const AnalyticsConfig* config = nullptr;
        std::unique_ptr<Runtime::Network::NetworkRequests> requests;
        std::unique_ptr<Utils::InternetConnection::InternetChecker> checker;
        std::unique_ptr<Runtime::Network::GameCustomDataService> customData;
        std::unique_ptr<EventDataService> state;
        std::unique_ptr<EventService> events;
    };

    AnalyticsFixture() {
        RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
    }
    ~AnalyticsFixture() override {
        _backend.reset();
        Engine::Net::WebRequest::SetDefaultCaFile({});
        Engine::Assets::SetContentRoot({});
        for (const std::string& line : _log.messages()) {
            EXPECT_EQ(line.find(kAppToken), std::string::npos) << line;
            EXPECT_EQ(line.find(kCommonToken), std::string::npos) << line;
        }
    }

    // Starts the backend with `routing` as its "mixPanelUsageType" record (null: none) and
    // writes the analytics settings for it.
    void StartBackend(const nlohmann::json& routing = {{"InfoIsLoaded", false}, {"BothPanels", false},
                                                       {"AppPanelOnly", true}, {"CommonMoreAppsOnly", false}},
                      Settings settings = {}, std::optional<std::vector<std::string>> events = std::nullopt) {
        std::ifstream in(CUROVA_BACKEND_SEED);
        nlohmann::json seed = nlohmann::json::parse(in);
        if (events) seed["events"] = *events;
        nlohmann::json customData = nlohmann::json::array();
        if (!routing.is_null()) customData.push_back({{"storeKey", "default"}, {"key", "mixPanelUsageType"}, {"json", routing}});
        seed["customData"] = customData;
        Engine::FileSystem::WriteAtomically(_backendFolder.parent_path() / "seed.json", seed.dump());
        if (!std::filesystem::exists(_backendFolder / "backend-settings.json"))
            Engine::FileSystem::WriteAtomically(_backendFolder / "backend-settings.json", R"({"passwordIterations": 1000})");
        _backend = std::make_unique<Backend::LocalBackend>(_backendFolder, _backendFolder.parent_path() / "seed.json");
        Engine::Net::WebRequest::SetDefaultCaFile(_backend->folder().AuthorityFile());
        WriteSettings(settings);
    }
    void WriteSettings(const Settings& settings) {
        const nlohmann::json config = {{"$type", "Analytics.AnalyticsConfig"},
                                       {"address", settings.address.empty() ? _backend->IngestUrl() : settings.address},
                                       {"token", kAppToken},
                                       {"commonMoreAppsToken", kCommonToken},
                                       {"maxSyncEvents", settings.maxSyncEvents},
                                       {"sendDelay", settings.sendDelay},
                                       {"isSandbox", true}};
        Engine::FileSystem::WriteAtomically(_content / AnalyticsConfig::kPath, config.dump());
        Engine::Assets::SetContentRoot(_content.path());
    }

    std::unique_ptr<Runtime::Network::NetworkRequests> Requests() const {
        const auto& certificates = _backend->folder().certificates();
        Runtime::Network::ServiceAddress address{"Local backend", _backend->ApiUrl(), _backend->folder().settings().apiVersion,
                                                 _backend->folder().settings().storeKey};
        auto client = std::make_unique<Runtime::Network::NetworkServiceRequest>(
            address.BaseUrl(), Engine::Net::ClientCertificate::FromPem(certificates.clientCertificatePem, certificates.clientKeyPem),
            _backend->folder().AuthorityFile(), false);
        return std::make_unique<Runtime::Network::NetworkRequests>(address, std::move(client));
    }

    // The records the ingest holds, in arrival order, parsed.
    std::vector<nlohmann::ordered_json> Ingested() {
        std::vector<nlohmann::ordered_json> records;
        for (const std::string& text : _backend->database().EventRecords()) records.push_back(nlohmann::ordered_json::parse(text));
        return records;
    }
    // The "n" parameters of the ingested records.
    std::multiset<int> IngestedNumbers() {
        std::multiset<int> numbers;
        for (const auto& record : Ingested()) {
            const auto& properties = record["properties"];
            if (properties.contains("n")) numbers.insert(properties["n"].get<int>());
        }
        return numbers;
    }
    int Posts() const { return _log.Count(Engine::LogLevel::Info, "[Backend] POST /track"); }

    Engine::Testing::LogCapture _log;  // outlives the backend's threads
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TempFolder _content;
    Engine::Testing::TempFolder _data;
    std::filesystem::path _dataFolder = _data.path();           // where the runs keep their preferences
    std::filesystem::path _backendFolder = _folder / "backend";  // the backend's data folder
    std::unique_ptr<Backend::LocalBackend> _backend;
};

}  // namespace Analytics::Testing
