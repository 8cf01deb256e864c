/*
 * Checks that a complete backend config file is read member by member, and that unusable files are
 * refused with a message that helps to mend them. Each test writes its files to a temporary folder
 * of its own and calls only Load, so the config kept for the run is not touched.
 */
#include "services/network/scope/BackendConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/FileSystem.h"
#include "engine/testing/TempFolder.h"

namespace Runtime::Network::Scope {
namespace {

// "controlUrl" is no member of BackendConfig, so this text also shows that additional members are
// tolerated.
constexpr const char* kComplete = R"({"url": "https://127.0.0.1:4431", "apiVersion": "v1", "storeKey": "curova-kids-clinic",
    "caFile": "/b/authority.pem", "clientCertificate": "/b/client.pem", "clientKey": "/b/client-key.pem",
    "probeUrl": "http://127.0.0.1:4432/", "analyticsUrl": "https://127.0.0.1:4433/track",
    "guestEmailDomain": "guest.curova.invalid", "controlUrl": "http://127.0.0.1:4434"})";

TEST(BackendConfig, ReadsTheLocalBackendsConfig) {
    Engine::Testing::TempFolder folder;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(folder / "backend-config.json", kComplete));
    const BackendConfig config = BackendConfig::Load(folder / "backend-config.json");
    EXPECT_EQ(config.url, "https://127.0.0.1:4431");
    EXPECT_EQ(config.apiVersion, "v1");
    EXPECT_EQ(config.storeKey, "curova-kids-clinic");
    EXPECT_EQ(config.caFile, "/b/authority.pem");
    EXPECT_EQ(config.clientCertificate, "/b/client.pem");
    EXPECT_EQ(config.clientKey, "/b/client-key.pem");
    EXPECT_EQ(config.probeUrl, "http://127.0.0.1:4432/");
    EXPECT_EQ(config.analyticsUrl, "https://127.0.0.1:4433/track");
    EXPECT_EQ(config.guestEmailDomain, "guest.curova.invalid");
}

// Each case gets past the checks before the one it is meant for. The one without a client key
// fills the members that Load checks earlier, and the last has 71680 spaces and "{}", 71682 bytes
// against a limit of 65536.
TEST(BackendConfig, AFileThatIsNoConfigIsRefusedWithWhatIsWrong) {
    Engine::Testing::TempFolder folder;
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        const char* message;
    } cases[] = {
        {"missing", "", "cannot be read"},
        {"not JSON", "url=https://127.0.0.1", "is not a backend config"},
        {"a list", "[1, 2]", "is not a backend config"},
        {"no client key", R"({"url": "https://127.0.0.1:4431", "storeKey": "k", "caFile": "/ca.pem",
            "clientCertificate": "/c.pem", "probeUrl": "http://127.0.0.1:1/"})", "has no \"clientKey\""},
        {"too large", std::string(70 * 1024, ' ') + "{}", "larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / (std::string(c.name) + ".json");
        if (!c.text.empty()) {
            ASSERT_TRUE(Engine::FileSystem::WriteAtomically(file, c.text));
        }
        try {
            BackendConfig::Load(file);
            // Reached only when Load returns. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string()));
        }
    }
}

}  // namespace
}  // namespace Runtime::Network::Scope
