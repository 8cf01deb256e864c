#include "services/network/DeviceData.h"

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"

namespace Runtime::User {
namespace {

TEST(DeviceData, WireAndTextForms) {
    const DeviceData device{"Pixel 7-1c9e4f6a-0b6e-4d5f-9a8b-3c2d1e0f9a8b", "Pixel 7",
                            Engine::RuntimePlatform::Android};
    const std::string json = Engine::Text::JsonSerializer::Serialize(device);
    EXPECT_EQ(
        json,
        R"({"deviceId":"Pixel 7-1c9e4f6a-0b6e-4d5f-9a8b-3c2d1e0f9a8b","deviceName":"Pixel 7","deviceOS":11})");
    const auto back = Engine::Text::JsonSerializer::DeserializeLenient<DeviceData>(
        R"({"DeviceID":"x","DEVICENAME":"y","deviceOS":11})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), "DeviceID: x | DeviceName: y | DeviceOS: Android");
}

}  // namespace
}  // namespace Runtime::User
