// curova-backend as a person runs it: killed with SIGKILL right after it answered, it restarts
// with every answered change; `show` and `ctl` work beside it; nothing it prints holds a secret.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "engine/core/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/network/NetworkRequests.h"

namespace Backend {
namespace {

using Engine::Async::Task;
using Engine::Testing::ChildProcess;

constexpr const char* kPassword = "Quiet River 42";

class BackendProgramTest : public ::testing::Test {
protected:
    BackendProgramTest() {
        Engine::FileSystem::WriteAtomically(_data / "backend-settings.json", R"({"passwordIterations": 1000})");
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "PlayerPrefs.json"));
        Runtime::Network::NetworkServiceRequest::SetCookiePrefs("");
    }
    ~BackendProgramTest() override { Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory()); }

    // Starts the program and reads the config file it names.
    void Start() {
        _program = std::make_unique<ChildProcess>(CUROVA_BACKEND_PROGRAM, std::vector<std::string>{"--data", _data.string()});
        const std::optional<std::string> configPath = _program->ReadLine();
        ASSERT_TRUE(configPath) << "the program ended before it listened";
        EXPECT_EQ(*configPath, (_data / "backend-config.json").string());
        _config = nlohmann::json::parse(*Engine::FileSystem::ReadText(*configPath));
        const auto read = [&](const char* member) { return *Engine::FileSystem::ReadText(_config[member].get<std::string>()); };
        _requests = std::make_unique<Runtime::Network::NetworkRequests>(
            Runtime::Network::ServiceAddress{"Local", _config["url"], _config["apiVersion"], _config["storeKey"]},
            std::make_unique<Runtime::Network::NetworkServiceRequest>(
                _config["url"].get<std::string>() + "/" + _config["apiVersion"].get<std::string>() + "/",
                Engine::Net::ClientCertificate::FromPem(read("clientCertificate"), read("clientKey")),
                _config["caFile"].get<std::string>(), false));
    }
    // SIGKILLs the program and keeps what it printed.
    void Kill() {
        _requests.reset();
        _program->Kill();
        _program->Wait();
        _printed += _program->unreadOutput();
        _program.reset();
    }
    // Runs `curova-backend ARGUMENTS` to its end: its exit status and output.
    std::pair<int, std::string> RunTool(std::vector<std::string> arguments) {
        ChildProcess tool(CUROVA_BACKEND_PROGRAM, arguments);
        const int status = tool.Wait();
        _printed += tool.unreadOutput();
        return {status, tool.unreadOutput()};
    }

    template <class T>
    T Run(Task<T> task) {
        EXPECT_TRUE(_world.StepWhile([&] { return !task.IsCompleted(); }));
        return task.GetResult();
    }
    std::string Send(std::unique_ptr<Engine::Net::WebRequest> request) {
        request->SetCaFile(_config["caFile"].get<std::string>());
        request->Send();
        _world.StepWhile([&] { return !request->isDone(); });
        return std::to_string(request->responseCode()) + " " + request->text();
    }
    std::string WhoAmI() {
        try {
            const auto user = Run(_requests->WhoAmIAsync());
            return user.Data->TovikAuthAccount->Email;
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    Engine::Testing::LogCapture _log;
    Engine::Testing::TempFolder _folder;
    const std::filesystem::path _data = _folder / "backend";
    Engine::Testing::TestWorld _world;
    std::unique_ptr<ChildProcess> _program;
    nlohmann::json _config;
    std::unique_ptr<Runtime::Network::NetworkRequests> _requests;
    std::string _printed;
};

TEST_F(BackendProgramTest, AKillRightAfterAnAnswerLosesNothing) {
    Start();
    const std::string token = Run(_requests->SilentSignAsync()).Data->Ajwt;
    Run(_requests->SilentLoginAsync(token));
    Run(_requests->RegisterWithCredentials("parent@example.org", kPassword));
    Kill();

    Start();
    EXPECT_EQ(WhoAmI(), "parent@example.org") << "the sign-up, its credentials and the session survive";
    const Runtime::User::DeviceData device{"Pixel 7-5e1f", "Pixel 7", Engine::RuntimePlatform::Android};
    Run(_requests->AddDevice(device));
    Kill();

    Start();
    ASSERT_EQ(Run(_requests->GetAllDevices()).Data->size(), 1u);
    const std::string batch = R"([{"event":"session_start","properties":{"token":"project-token","distinct_id":"d-1"}},)"
                              R"({"event":"ab_test","properties":{"token":"project-token","distinct_id":"d-1"}}])";
    EXPECT_EQ(Send(Engine::Net::WebRequest::Post(_config["analyticsUrl"], batch, "application/json; charset=utf-8")), "200 1");
    Kill();

    Start();
    EXPECT_EQ(WhoAmI(), "parent@example.org");
    const auto [status, shown] = RunTool({"show", "--data", _data.string()});
    EXPECT_EQ(status, 0);
    EXPECT_THAT(shown, ::testing::HasSubstr("1  parent@example.org  created "));
    EXPECT_THAT(shown, ::testing::HasSubstr("account 1  Pixel 7-5e1f  Pixel 7  OS 11\n"));
    EXPECT_THAT(shown, ::testing::HasSubstr("Events:\n  ab_test  1\n  session_start  1\n"));
    EXPECT_THAT(shown, ::testing::HasSubstr("default / mixPanelUsageType = "));

    SCOPED_TRACE("ctl sets a fault on the probe for one request");
    EXPECT_EQ(RunTool({"ctl", "--data", _data.string(), "fault", "probe", "/", "status", "503", "--count", "1"}).first, 0);
    EXPECT_THAT(Send(Engine::Net::WebRequest::Get(_config["probeUrl"])), ::testing::StartsWith("503 "));
    EXPECT_EQ(Send(Engine::Net::WebRequest::Get(_config["probeUrl"])), "200 OK\n");
    EXPECT_EQ(RunTool({"ctl", "--data", _data.string(), "fault", "probe", "/", "melt"}).first, 1);
    Kill();

    EXPECT_THAT(_printed, ::testing::HasSubstr("[Backend] POST /v1/account/updateAccountEmailAuth 200"));
    std::vector<std::string> secrets = {token, kPassword, Runtime::Network::NetworkServiceRequest::CookiePrefs()};
    for (const char* file : {"authority-key.pem", "server-key.pem", "client-key.pem", "token-secret", "control-secret"})
        secrets.push_back(*Engine::FileSystem::ReadText(_data / file));
    for (const std::string& secret : secrets) {
        ASSERT_GT(secret.size(), 8u);
        EXPECT_THAT(_printed, ::testing::Not(::testing::HasSubstr(secret)));
        EXPECT_FALSE(_log.Contains(secret));
    }
}

}  // namespace
}  // namespace Backend
