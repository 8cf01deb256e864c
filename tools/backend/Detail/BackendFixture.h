#pragma once

// Shared by the backend's tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/FileSystem.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/network/NetworkRequests.h"
#include "tools/backend/LocalBackend.h"

namespace Backend::Testing {

// A local backend in this process on a fresh data folder (password hashing kept cheap), a test
// world whose frames drive the clients, and the game's preferences in a file.
class BackendFixture : public ::testing::Test {
protected:
    BackendFixture() {
        Engine::FileSystem::WriteAtomically(_folder / "data" / "backend-settings.json", R"({"passwordIterations": 1000})");
        Start();
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "PlayerPrefs.json"));
        Runtime::Network::NetworkServiceRequest::SetCookiePrefs("");
    }
    ~BackendFixture() override {
        _backend.reset();
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
    }

    void Start() { _backend = std::make_unique<LocalBackend>(_folder / "data", CUROVA_BACKEND_SEED); }
    // Stops the backend and starts it again on the same folder (new ports).
    void Restart() {
        _backend.reset();
        Start();
    }

    Engine::Net::ClientCertificate ClientCertificate() const {
        const auto& set = _backend->folder().certificates();
        return Engine::Net::ClientCertificate::FromPem(set.clientCertificatePem, set.clientKeyPem);
    }
    Runtime::Network::ServiceAddress Address(std::string storeKey = {}) const {
        return {"Local backend", _backend->ApiUrl(), _backend->folder().settings().apiVersion,
                storeKey.empty() ? _backend->folder().settings().storeKey : storeKey};
    }
    std::unique_ptr<Runtime::Network::NetworkServiceRequest> Client(Engine::Net::ClientCertificate certificate,
                                                                    std::filesystem::path caFile = {}) const {
        return std::make_unique<Runtime::Network::NetworkServiceRequest>(
            Address().BaseUrl(), std::move(certificate), caFile.empty() ? _backend->folder().AuthorityFile() : caFile, true);
    }
    // The game's requests over mutual TLS with the folder's client certificate.
    std::unique_ptr<Runtime::Network::NetworkRequests> Requests(std::string storeKey = {}) const {
        return std::make_unique<Runtime::Network::NetworkRequests>(Address(std::move(storeKey)), Client(ClientCertificate()));
    }

    template <class T>
    T Run(Engine::Async::Task<T> task) {
        EXPECT_TRUE(_world.StepWhile([&] { return !task.IsCompleted(); })) << "the task did not end in time";
        return task.GetResult();
    }

    // "STATUS BODY" of a finished request, or the failure's name.
    std::string Send(std::unique_ptr<Engine::Net::WebRequest> request) {
        request->Send();
        _world.StepWhile([&] { return !request->isDone(); });
        if (request->result() == Engine::Net::WebRequestResult::ConnectionError)
            return std::string(Engine::Net::ToString(request->failure()));
        return std::to_string(request->responseCode()) + " " + request->text();
    }

    Engine::Testing::LogCapture _log;  // outlives the backend's threads
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld _world;
    std::unique_ptr<LocalBackend> _backend;
};

}  // namespace Backend::Testing
