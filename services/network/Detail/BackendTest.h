#pragma once

// Shared by the network tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestCertificates.h"
#include "engine/testing/TestWorld.h"
#include "services/network/NetworkServiceRequest.h"

namespace Runtime::Network::Testing {

// A test world with its preferences in a file, and the backend as a loopback HTTPS server that
// requires a client certificate of the test authority. The API version is "v1".
class BackendTest : public ::testing::Test {
protected:
    BackendTest()
        : _certificates(Engine::Testing::TestCertificates::Shared()),
          _server(Engine::Testing::LoopbackServer::StartHttps(_certificates, true)) {
        _certificates.WriteCaFile(CaFile());
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(PrefsFile()));
    }

    std::filesystem::path CaFile() const { return _folder.path() / "ca.pem"; }
    std::filesystem::path PrefsFile() const { return _folder.path() / "PlayerPrefs.json"; }
    std::string Url() const { return _server->Url(""); }
    std::string BaseUrl() const { return Url() + "/v1/"; }
    Engine::Net::ClientCertificate ClientCertificate() const {
        return Engine::Net::ClientCertificate::FromPem(_certificates.clientCertificatePem,
                                                       _certificates.clientKeyPem);
    }
    std::unique_ptr<NetworkServiceRequest> MakeClient(std::string baseUrl, bool sendLogs = true) const {
        return std::make_unique<NetworkServiceRequest>(std::move(baseUrl), ClientCertificate(), CaFile(),
                                                       sendLogs);
    }

    // Steps frames until `task` completes (bounded in wall time).
    template <class T>
    void RunUntilDone(const Engine::Async::Task<T>& task) {
        ASSERT_TRUE(_world.StepWhile([&] { return !task.IsCompleted(); })) << "the task did not end in time";
    }
    // Steps frames until the server has seen `count` requests (bounded in wall time).
    void RunUntilRequests(std::size_t count) {
        _world.StepWhile([&] { return _server->journal().size() < count; });
        ASSERT_EQ(_server->journal().size(), count);
    }
    // Steps frames of a quarter second until `seconds` have passed on the manual clock.
    void StepSeconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.25f) {
            _world.Step(0.25f);
            Engine::Net::WebRequestEngine::Current().WaitForActivity(1);
        }
    }

    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld _world;
    const Engine::Testing::TestCertificates& _certificates;
    std::unique_ptr<Engine::Testing::LoopbackServer> _server;
    Engine::Testing::LogCapture _log;
};

}  // namespace Runtime::Network::Testing
