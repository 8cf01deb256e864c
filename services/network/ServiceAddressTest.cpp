/*
 * Checks how a service address joins its url and API version into the base address, and that the
 * same address can be read as a nested value from a content asset. The first test builds addresses
 * directly. The second registers the types, points the content root at a temporary folder, loads
 * the asset through a world and resets the root once that world has ended.
 */
#include "services/network/ServiceAddress.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/network/NetworkTypes.h"

namespace Runtime::Network {
namespace {

// A url that already ends in a slash gives two in a row, and an empty version still leaves both
// slashes, so settings have to name the url without a slash at its end.
TEST(ServiceAddress, TheBaseAddressIsUrlSlashVersionSlashWithNothingTrimmed) {
    struct Case {
        const char* url;
        const char* apiVersion;
        const char* baseUrl;
    } cases[] = {{"https://api.example.org", "v2", "https://api.example.org/v2/"},
                 {"https://api.example.org/", "v2", "https://api.example.org//v2/"},
                 {"https://api.example.org", "", "https://api.example.org//"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ServiceAddress("Backend", c.url, c.apiVersion, "store").BaseUrl(), c.baseUrl);
    }
}

// Content holds the address inside the settings of the services.
class AddressSettings final : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<AddressSettings>& t) {
        t.Field("address", &AddressSettings::address);
    }
    ServiceAddress address;
};

TEST(ServiceAddress, ReadsFromContent) {
    RegisterNetworkTypes(Engine::TypeRegistry::Instance());
    // This name has to equal the "$type" written in the JSON below.
    Engine::TypeRegistry::Instance().Register<AddressSettings>("Runtime.Network.Tests.AddressSettings");
    Engine::Testing::TempFolder content;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "settings/Backend.asset.json", R"({
        "$type": "Runtime.Network.Tests.AddressSettings",
        "address": {"_name": "Production", "_url": "https://api.example.org", "_apiVersion": "v3", "_storeKey": "clinic"}
    })"));
    Engine::Assets::SetContentRoot(content.path());
    {
        Engine::Testing::TestWorld world;
        const auto* settings = Engine::Assets::Current().Load<AddressSettings>("settings/Backend.asset.json");
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->address.Name(), "Production");
        EXPECT_EQ(settings->address.BaseUrl(), "https://api.example.org/v3/");
        EXPECT_EQ(settings->address.StoreKey(), "clinic");
    }
    // The content root is shared by the whole process and would otherwise go on naming this test's
    // temporary folder.
    Engine::Assets::SetContentRoot({});
}

}  // namespace
}  // namespace Runtime::Network
