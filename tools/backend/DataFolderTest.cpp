#include "tools/backend/DataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>

#include <stdexcept>

#include "engine/core/FileSystem.h"
#include "engine/crypto/TlsServerContext.h"
#include "engine/testing/TempFolder.h"

namespace Backend {
namespace {

namespace fs = std::filesystem;

fs::perms Rights(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

TEST(DataFolder, FirstStartMakesOwnerOnlySecretsThatLaterStartsReuse) {
    Engine::Testing::TempFolder temp;
    const fs::path root = temp / "backend";
    const DataFolder first = DataFolder::Open(root);
    EXPECT_EQ(Rights(root), fs::perms::owner_all);
    for (const char* file : {"authority-key.pem", "server-key.pem", "client-key.pem", "token-secret", "control-secret", "backend.db"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Rights(root / file), fs::perms::owner_read | fs::perms::owner_write);
    }
    const auto& set = first.certificates();
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    EXPECT_TRUE(Engine::Crypto::ConfigureTlsServer(*context, set.serverCertificatePem, set.serverKeyPem, set.caPem))
        << "the server certificate matches its key";
    SSL_CTX_free(context);
    EXPECT_EQ(first.tokenSecret().size(), 32u);
    EXPECT_EQ(first.settings().apiVersion, "v1");

    const fs::path stray = root / ".token-secret.tmp99999-1";  // left by a write killed half-way
    ASSERT_TRUE(Engine::FileSystem::IsTemporaryFileName(stray.filename().string()));
    Engine::FileSystem::WriteAtomically(stray, "half a secret");
    const DataFolder second = DataFolder::Open(root);
    EXPECT_FALSE(fs::exists(stray));
    EXPECT_EQ(second.certificates().caPem, set.caPem);
    EXPECT_EQ(second.certificates().clientKeyPem, set.clientKeyPem);
    EXPECT_EQ(second.tokenSecret(), first.tokenSecret());
    EXPECT_EQ(second.controlSecret(), first.controlSecret());

    fs::remove(root / "server-key.pem");
    const DataFolder third = DataFolder::Open(root);
    EXPECT_NE(third.certificates().caPem, set.caPem) << "a set with a file missing is made anew";
    EXPECT_EQ(Engine::FileSystem::ReadText(root / "server-key.pem"), third.certificates().serverKeyPem);
}

TEST(DataFolder, PublishesTheGamesConfigWithEveryMember) {
    Engine::Testing::TempFolder temp;
    Engine::FileSystem::WriteAtomically(temp / "backend" / "backend-settings.json", R"({"storeKey": "store-9", "apiVersion": "v3"})");
    const DataFolder folder = DataFolder::Open(temp / "backend");
    folder.PublishPorts({4001, 4002, 4003, 4004, 4005});
    const auto config = nlohmann::json::parse(*Engine::FileSystem::ReadText(folder.GameConfigFile()));
    EXPECT_EQ(config, nlohmann::json::parse(R"({
        "url": "https://127.0.0.1:4001", "apiVersion": "v3", "storeKey": "store-9",
        "caFile": ")" + folder.AuthorityFile().string() + R"(", "clientCertificate": ")" + folder.ClientCertificateFile().string() +
                                                R"(", "clientKey": ")" + folder.ClientKeyFile().string() + R"(",
        "probeUrl": "http://127.0.0.1:4003/", "analyticsUrl": "https://127.0.0.1:4002/track",
        "guestEmailDomain": "guest.curova.invalid",
        "plaxiAddress": "http://127.0.0.1:4005/", "notepadAddress": "http://127.0.0.1:4005/auth/"})"));
    EXPECT_EQ(Engine::FileSystem::ReadText(folder.ClientKeyFile()), folder.certificates().clientKeyPem);
}

TEST(DataFolder, BadSettingsNameTheFileAndMember) {
    struct Case { const char* settings; const char* message; } cases[] = {
        {R"({"apiPort": "eight"})", "\"apiPort\" has the wrong type"},
        {R"({"apiPort": 70000})", "\"apiPort\" is not a port"},
        {R"({"apiVersion": "v1/../admin"})", "\"apiVersion\" must be"},
        {R"([1])", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Engine::Testing::TempFolder temp;
        Engine::FileSystem::WriteAtomically(temp / "backend" / "backend-settings.json", c.settings);
        try {
            DataFolder::Open(temp / "backend");
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("backend-settings.json"));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace Backend
