#pragma once

// Shared by the network tests (header only, not part of the library).

#include <memory>
#include <string>

#include "engine/net/ClientCertificate.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackTest.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestCertificates.h"
#include "services/network/NetworkServiceRequest.h"

namespace Runtime::Network::Testing {

// The backend as a loopback HTTPS server that requires a client certificate of the test
// authority, and the preferences in a file. The API version is "v1".
class BackendTest : public Engine::Testing::LoopbackTest {
protected:
    BackendTest()
        : LoopbackTest(
              Engine::Testing::LoopbackServer::StartHttps(Engine::Testing::TestCertificates::Shared(), true)),
          _certificates(Engine::Testing::TestCertificates::Shared()) {
        _certificates.WriteCaFile(CaFile());
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(PrefsFile()));
    }
    // The world outlives the folder: its preferences go back to memory first.
    ~BackendTest() override { Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory()); }

    std::filesystem::path CaFile() const { return _folder.path() / "ca.pem"; }
    std::filesystem::path PrefsFile() const { return _folder.path() / "PlayerPrefs.json"; }
    std::string Url() const { return _server->Url(""); }
    std::string BaseUrl() const { return Url() + "/v1/"; }
    std::unique_ptr<NetworkServiceRequest> MakeClient(std::string baseUrl, bool sendLogs = true) const {
        return std::make_unique<NetworkServiceRequest>(
            std::move(baseUrl),
            Engine::Net::ClientCertificate::FromPem(_certificates.clientCertificatePem,
                                                    _certificates.clientKeyPem),
            CaFile(), sendLogs);
    }

    Engine::Testing::TempFolder _folder;
    const Engine::Testing::TestCertificates& _certificates;
    Engine::Testing::LogCapture _log;
};

}  // namespace Runtime::Network::Testing
