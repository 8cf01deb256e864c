// The upload against the local backend as a program: killed with SIGKILL while a batch is in
// flight and started again on the same ports, it ends up with every event.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/FileSystem.h"
#include "engine/crypto/Guid.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/ChildProcess.h"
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
#include "utils/net/InternetChecker.h"

namespace Analytics {
namespace {

using Engine::Testing::ChildProcess;

// The members are destroyed in reverse order, so the child process handle goes before the folders
// that the process was given.
class EventServiceBackendKillTest : public ::testing::Test {
protected:
    EventServiceBackendKillTest() { RegisterAnalyticsTypes(Engine::TypeRegistry::Instance()); }
    // The CA file and the content root are settings of the whole test process, so both go back to
    // empty here, before the folders they point into are deleted.
    ~EventServiceBackendKillTest() override {
        Engine::Net::WebRequest::SetDefaultCaFile({});
        Engine::Assets::SetContentRoot({});
    }

    // Launches the backend on the `_backend` folder and blocks until it prints the path of a JSON
    // file, which becomes `_config`. A second call uses the same folder, so the new process finds
    // the records of the earlier one, and it replaces every address held in `_config`.
    void StartProgram(const nlohmann::json& settings) {
        Engine::FileSystem::WriteAtomically(_backend / "backend-settings.json", settings.dump());
        // The new process starts before the old handle is released, so a caller that restarts has
        // to end the earlier process first.
        _program = std::make_unique<ChildProcess>(CUROVA_BACKEND_PROGRAM, std::vector<std::string>{"--data", _backend.path().string()});
        const std::optional<std::string> configPath = _program->ReadLine();
        ASSERT_TRUE(configPath) << "the program ended before it listened";
        _config = nlohmann::json::parse(*Engine::FileSystem::ReadText(*configPath));
    }
    // The config entry holds a path, and the result is the text of the file at that path.
    std::string Read(const char* member) { return *Engine::FileSystem::ReadText(_config[member].get<std::string>()); }

    Engine::Testing::LogCapture _log;
    Engine::Testing::TempFolder _backend;
    Engine::Testing::TempFolder _content;
    Engine::Testing::TempFolder _data;
    std::unique_ptr<ChildProcess> _program;
    nlohmann::json _config;
};

TEST_F(EventServiceBackendKillTest, EveryEventArrivesAfterTheBackendIsKilledMidUploadAndRestarted) {
    StartProgram({{"passwordIterations", 1000}});
    Engine::Net::WebRequest::SetDefaultCaFile(_config["caFile"].get<std::string>());
    // The two tokens are distinctive texts, which lets the last check search the log for one of
    // them.
    Engine::FileSystem::WriteAtomically(_content / AnalyticsConfig::kPath,
                                        nlohmann::json{{"$type", "Analytics.AnalyticsConfig"}, {"address", _config["analyticsUrl"]},
                                                       {"token", "tok-kill-app"}, {"commonMoreAppsToken", "tok-kill-common"},
                                                       {"sendDelay", 1}}.dump());
    Engine::Assets::SetContentRoot(_content.path());

    Engine::Testing::TestWorld world;
    // The client's records live in a folder apart from the backend's, so killing the backend
    // leaves them alone.
    Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
    const auto* config = Engine::Assets::Current().Load<AnalyticsConfig>(AnalyticsConfig::kPath);
    ASSERT_NE(config, nullptr);
    Runtime::Network::NetworkRequests requests(
        {"Local", _config["url"], _config["apiVersion"], _config["storeKey"]},
        std::make_unique<Runtime::Network::NetworkServiceRequest>(
            _config["url"].get<std::string>() + "/" + _config["apiVersion"].get<std::string>() + "/",
            Engine::Net::ClientCertificate::FromPem(Read("clientCertificate"), Read("clientKey")), _config["caFile"].get<std::string>(),
            false));
    const std::string probeUrl = _config["probeUrl"];
    // The service keeps references to the checker, the custom data and the state, so all three are
    // declared before it and outlive it.
    Utils::InternetConnection::InternetChecker checker(probeUrl);
    Runtime::Network::GameCustomDataService customData(requests, probeUrl);
    EventDataService state(*config, "");
    EventService events(*config, state, checker, customData);
    state.Init();
    state.SetAllowedEvents({"session_start"});
    state.SetDeviceId(Engine::Crypto::Guid::NewGuid());
    events.Init();
    ASSERT_TRUE(world.StepWhile([&] { return !events.IsInitialized(); }));

    // Enough records that the batch is still in flight when the program dies.
    Engine::Text::JsonNode records = Engine::Text::JsonNode::object();
    for (int n = 0; n < 100; ++n) {
        Engine::Text::JsonNode properties = state.GetUserProperty(false);
        // The number identifies the record in the backend's database, where a record sent twice
        // has to count once.
        properties["n"] = n;
        records[Engine::Crypto::Guid::NewGuid()] = {{"event", "session_start"}, {"properties", std::move(properties)}};
    }
    // Written straight into the store, so neither the allowed names nor the routing plays a part.
    state.SetTempEventData(std::move(records));
    // An attempt over an empty store returns before it counts, so a count of 1 means a batch was
    // picked. No wait lies between the count and the post.
    ASSERT_TRUE(world.StepWhile([&] { return events.LockCounter() == 0; }));
    _program->Kill();
    _program->Wait();
    // This line is logged when the interrupted attempt has ended and later attempts are let in
    // again.
    ASSERT_TRUE(world.StepWhile([&] { return !_log.Contains("[EventService] sending locked False"); }));

    // Copied now because StartProgram overwrites `_config`.
    const std::string url = _config["url"], ingest = _config["analyticsUrl"];
    // Takes the digits after the last colon, so an address ending in ":8080" gives 8080. The calls
    // below first cut off what follows the port.
    const auto port = [](const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); };
    // The service and the checker keep the addresses they were built with, so the second process
    // must listen on the same ports.
    StartProgram({{"passwordIterations", 1000}, {"apiPort", port(url)}, {"ingestPort", port(ingest.substr(0, ingest.rfind('/')))},
                  {"probePort", port(probeUrl.substr(0, probeUrl.size() - 1))}});
    // A refused batch leaves the store too, so an empty store does not yet prove arrival; the
    // database check below does.
    ASSERT_TRUE(world.StepWhile([&] { return !state.TempEventData().empty(); }, std::chrono::seconds(60)));
    _program->Kill();
    _program->Wait();

    // A batch saved just before the kill gets no answer and is sent again; the set folds such
    // repeats into one.
    std::set<int> arrived;
    Backend::Database database(_backend / "backend.db");
    for (const std::string& text : database.EventRecords())
        arrived.insert(nlohmann::json::parse(text)["properties"]["n"].get<int>());
    EXPECT_EQ(arrived.size(), 100u) << "every event, some perhaps twice";
    for (const std::string& line : _log.messages()) EXPECT_EQ(line.find("tok-kill-app"), std::string::npos) << line;
}

}  // namespace
}  // namespace Analytics
