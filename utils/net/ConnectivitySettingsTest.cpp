/*
 * Follows the probe address through three worlds over one temporary content folder: without a
 * settings asset, with an asset and then an override, and with the asset alone. Addresses are read
 * through InternetChecker::DefaultUrl, which forwards to ConnectivitySettings::ProbeUrl.
 */
#include "utils/net/ConnectivitySettings.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "utils/net/InternetChecker.h"

namespace Utils::InternetConnection {
namespace {

TEST(ConnectivitySettings, TheProbeAddressComesFromContentElseFromAReservedName) {
    // The "$type" in the JSON below is the name registered here.
    RegisterNetTypes(Engine::TypeRegistry::Instance());
    Engine::Testing::TempFolder content;
    Engine::Assets::SetContentRoot(content.path());
    {
        Engine::Testing::TestWorld world;
        Engine::Testing::LogCapture log;
        EXPECT_EQ(InternetChecker::DefaultUrl(), ConnectivitySettings::kFallbackUrl) << "no settings asset";
    }
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(
        content / ConnectivitySettings::kPath,
        R"({"$type": "Utils.InternetConnection.ConnectivitySettings", "probeUrl": "http://127.0.0.1:8080/ok"})"));
    {
        Engine::Testing::TestWorld world;
        EXPECT_EQ(InternetChecker::DefaultUrl(), "http://127.0.0.1:8080/ok");
        ConnectivitySettings::OverrideProbeUrl("http://127.0.0.1:9090/");
        EXPECT_EQ(InternetChecker::DefaultUrl(), "http://127.0.0.1:9090/") << "an override wins over loaded content";
    }
    {
        // The file still holds port 8080, so reading it again shows that the override was not
        // written to content.
        Engine::Testing::TestWorld world;
        EXPECT_EQ(InternetChecker::DefaultUrl(), "http://127.0.0.1:8080/ok") << "an override ends with its world";
    }
    // The content root is shared by the whole process, so it must not keep pointing at the
    // temporary folder.
    Engine::Assets::SetContentRoot({});
}

}  // namespace
}  // namespace Utils::InternetConnection
