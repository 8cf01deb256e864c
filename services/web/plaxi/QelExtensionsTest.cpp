#include "services/web/plaxi/QelExtensions.h"

#include <gtest/gtest.h>

namespace Runtime::Plaxi {
namespace {

using User::DeviceData;

const std::vector<DeviceData> kDevices = {
    {"Pixel 7-a1", "Pixel 7", Engine::RuntimePlatform::Android},
    {"Tab S8-b2", "Tab S8", Engine::RuntimePlatform::Android},
    {"Tab S8-b2", "Tab S8 again", Engine::RuntimePlatform::IPhonePlayer},
};

TEST(QelExtensions, FindsADeviceByItsExactId) {
    struct Case { const char* id; bool found; const char* name; } cases[] = {
        {"Pixel 7-a1", true, "Pixel 7"},
        {"Tab S8-b2", true, "Tab S8"},  // the first of two with that id
        {"pixel 7-A1", false, ""},      // letter case counts
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(QelExtensions::ContainsExt(kDevices, c.id), c.found);
        DeviceData device{"stale", "stale", Engine::RuntimePlatform::Android};
        EXPECT_EQ(QelExtensions::TryGetDevice(kDevices, c.id, device), c.found);
        EXPECT_EQ(device.DeviceName, c.name);
        if (!c.found) {
            EXPECT_EQ(device.DeviceID, "");
            EXPECT_EQ(device.DeviceOS, DeviceData{}.DeviceOS);
        }
    }
    DeviceData device;
    EXPECT_FALSE(QelExtensions::ContainsExt({}, "Pixel 7-a1"));
    EXPECT_FALSE(QelExtensions::TryGetDevice({}, "Pixel 7-a1", device));
}

TEST(QelExtensions, ActiveEventsAreTheEnabledNamesInOrder) {
    EXPECT_EQ(QelExtensions::GetActiveEvents({{"b", true}, {"a", false}, {"c", true}}), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(QelExtensions::GetActiveEvents({{"a", false}}).empty());
}

}  // namespace
}  // namespace Runtime::Plaxi
