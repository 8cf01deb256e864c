#include "services/account/LocalDevice.h"

#include <gtest/gtest.h>

#include "engine/crypto/Guid.h"
#include "engine/json/JsonSerializer.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/KeychainConfig.h"
#include "utils/device/DeviceProperties.h"

namespace Runtime::User {
namespace {

using Utils::DeviceData::DeviceProperties;

// Runs are worlds of their own over one data folder, on a phone whose model name has blanks.
class LocalDeviceTest : public ::testing::Test {
protected:
    LocalDeviceTest() {
        Engine::Application::SetDataFolders(_folder / "data", _folder / "cache");
        Engine::SystemInfo::SetDeviceModelForTesting("Galaxy Tab A 8.0");
    }
    ~LocalDeviceTest() override {
        Engine::SystemInfo::SetDeviceModelForTesting({});
        Engine::Application::SetDataFolders({}, {});
    }

    std::string Stored() const {
        return Engine::PlayerPrefsStore::AtFile(_folder / "data" / Engine::PlayerPrefs::kFileName)->GetString("current_device");
    }
    static void ExpectNewRecord(const DeviceData& device) {
        ASSERT_TRUE(device.DeviceID.starts_with("Galaxy Tab A 8.0-")) << device.DeviceID;
        EXPECT_TRUE(Engine::Crypto::Guid::IsWellFormed(device.DeviceID.substr(17))) << device.DeviceID;
        EXPECT_EQ(device.DeviceName, "Galaxy Tab A 8.0");
        EXPECT_EQ(device.DeviceOS, Engine::Application::platform());
    }

    iOSKeychain::KeychainConfig _config;
    Engine::Testing::TempFolder _folder;
};

TEST_F(LocalDeviceTest, BothIdentitiesAreMadeOnTheFirstRunAndKeptOnTheNext) {
    DeviceData first;
    std::string firstDeviceId, firstAndroidId;
    {
        Engine::Testing::TestWorld run;
        const LocalDevice device(_config);
        DeviceProperties::Load();
        first = device.CurrentDevice();
        firstDeviceId = DeviceProperties::deviceId();
        firstAndroidId = DeviceProperties::androidId();
        ExpectNewRecord(first);
        EXPECT_EQ(Stored(), Engine::Text::JsonSerializer::Serialize(first));
        EXPECT_EQ(Stored(), R"({"deviceId":")" + first.DeviceID + R"(","deviceName":"Galaxy Tab A 8.0","deviceOS":0})");
    }
    Engine::Testing::TestWorld next;
    Engine::Testing::LogCapture log;
    const LocalDevice device(_config);
    DeviceProperties::Load();
    EXPECT_EQ(device.CurrentDevice().DeviceID, first.DeviceID);
    EXPECT_EQ(device.CurrentDevice().ToString(), first.ToString());
    EXPECT_EQ(DeviceProperties::deviceId(), firstDeviceId);
    EXPECT_NE(DeviceProperties::androidId(), firstAndroidId);
    EXPECT_TRUE(log.Contains(DeviceProperties::androidId())) << "every GUID made is logged";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << log.Dump();
}

TEST_F(LocalDeviceTest, ADamagedRecordIsReplacedByANewOne) {
    for (const char* damaged : {"{\"deviceId\": \"cut", "[1, 2]", "null"}) {
        SCOPED_TRACE(damaged);
        {
            Engine::Testing::TestWorld run;
            Engine::PlayerPrefs::SetString("current_device", damaged);
            ASSERT_TRUE(Engine::PlayerPrefs::Save());
        }
        Engine::Testing::TestWorld run;
        Engine::Testing::LogCapture log;
        const LocalDevice device(_config);
        ExpectNewRecord(device.CurrentDevice());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[LocalDevice] \"current_device\" is not a device record"), 1)
            << log.Dump();
        EXPECT_EQ(Stored(), Engine::Text::JsonSerializer::Serialize(device.CurrentDevice()));
    }
}

}  // namespace
}  // namespace Runtime::User
