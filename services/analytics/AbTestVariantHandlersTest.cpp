#include "services/analytics/AbTestVariantHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "utils/device/DeviceProperties.h"
#include "utils/storage/Prefs.h"

namespace Analytics {
namespace {

// One start of the game on a device of the given country, with or without the earlier
// release's rate-us key.
class UserGroupStart {
public:
    UserGroupStart(bool hasEarlierReleaseKey, std::optional<std::string> countryCode) {
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
        if (hasEarlierReleaseKey) Engine::PlayerPrefs::SetString("user-prefs-rates.rate_session_count_1.0.0", "4");
        Engine::Testing::FakeDeviceBridge::Install().country = std::move(countryCode);
        Utils::DeviceData::DeviceProperties::Load();
    }

private:
    Engine::Testing::TestWorld _world;
};

bool Allows(IAbTestVariantHandler& handler) {
    Engine::Async::Task<bool> answer = handler.CanGet();
    EXPECT_TRUE(answer.IsCompletedSuccessfully()) << "the answer is complete when returned";
    return answer.IsCompletedSuccessfully() && answer.GetResult();
}

class UserGroupHandlersTest : public ::testing::Test {
protected:
    UserGroupHandlersTest() { Utils::Storage::Prefs::SetFolders(_folder.path(), _folder.path()); }
    ~UserGroupHandlersTest() override { Utils::Storage::Prefs::SetFolders({}, {}); }

    Engine::Testing::TempFolder _folder;
    // Asked only when the device cannot tell its country.
    Engine::Testing::ScopedEnvironment _locale{"LC_ALL", "de_DE.UTF-8"};
};

TEST_F(UserGroupHandlersTest, ExactlyOneGroupHandlerAllowsEachUser) {
    struct Case {
        bool old;
        std::optional<std::string> code;
        bool inUsa;
    } cases[] = {
        {false, "US", true}, {false, "DE", false}, {true, "US", true}, {true, "DE", false},
        {false, "UM", false},         // "United States Minor Outlying Islands" is not the USA
        {true, std::nullopt, false},  // the country lookup fails: "Unknown" or the locale's region
        {false, "XK", false},         // a code outside the table leaves the country unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old ? "old" : "new") + " user, code " + c.code.value_or("(none)"));
        UserGroupStart start(c.old, c.code);
        NewUsersUsaVariantHandler newUsa;
        NewUsersNotUsaVariantHandler newNotUsa;
        OldUsersUsaVariantHandler oldUsa;
        OldUsersNotUsaVariantHandler oldNotUsa;
        EXPECT_EQ(Allows(newUsa), !c.old && c.inUsa);
        EXPECT_EQ(Allows(newNotUsa), !c.old && !c.inUsa);
        EXPECT_EQ(Allows(oldUsa), c.old && c.inUsa);
        EXPECT_EQ(Allows(oldNotUsa), c.old && !c.inUsa);
        ExampleAbTestVariantHandler example;
        EXPECT_TRUE(Allows(example));
    }
}

}  // namespace
}  // namespace Analytics
