/*
 * Checks the whole mail link against a fake device, a fixed version and a small English term file.
 * The fixture writes two mail assets that differ in their name term, and the tests compare the
 * encoded link they produce. Application info and data folders are global, so the fixture puts
 * them back when a test ends.
 */
#include "parents/settings/MailConfiguration.h"

#include <gtest/gtest.h>

#include "engine/crypto/PercentEncoding.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/TemporaryContent.h"
#include "parents/settings/SettingsTypes.h"

namespace Runtime::Store {
namespace {

class MailConfigurationTest : public ::testing::Test {
protected:
    MailConfigurationTest() : _device(Engine::Testing::FakeDeviceBridge::Install()) {
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        // Starts from a copy of the current info, so only the version changes.
        Engine::ApplicationInfo info = Engine::Application::info();
        info.version = "1.4.0";
        Engine::Application::SetInfo(info);
        Molarix::UI::RegisterSettingsTypes(Engine::TypeRegistry::Instance());
        _content.Write("localization/English.json", R"({"name": "English", "code": "en", "terms": {
            "Mail/Name": "Clinic", "Mail/Game": "Game:", "Mail/Version": "Version:", "Mail/Pet": "Pet Clinic"}})");
        _content.Write("mail.asset.json", R"({"$type": "Runtime.Store.MailConfiguration", "_email": "help@example.invalid",
            "_nameApp": "Mail/Name", "_nameOfAppText": "Mail/Game", "_versionAppText": "Mail/Version"})");
        _content.Write("pet.asset.json", R"({"$type": "Runtime.Store.MailConfiguration", "_email": "help@example.invalid",
            "_nameApp": "Mail/Pet", "_nameOfAppText": "Mail/Game", "_versionAppText": "Mail/Version"})");
    }
    // This body runs before the members are destroyed, so the application has let go of the
    // temporary folders by the time `_data` goes.
    ~MailConfigurationTest() override {
        Engine::Application::SetInfo(_info);
        Engine::Application::SetDataFolders({}, {});
    }

    // The path must name one of the assets written in the constructor, since the loaded result is
    // dereferenced.
    const MailConfiguration& Mail(const char* path = "mail.asset.json") {
        return *Engine::Assets::Current().Load<MailConfiguration>(path);
    }

    // Initialized before the constructor's body sets the test version, so it holds the info to
    // restore.
    Engine::ApplicationInfo _info = Engine::Application::info();
    Engine::Testing::TempFolder _data;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
    Engine::Testing::FakeDeviceBridge& _device;
};

TEST_F(MailConfigurationTest, TheLinkCarriesTheNameAndTheThreeLinesForSupport) {
    _device.operatingSystem = "Android OS 12 / API-31 (X)";
    EXPECT_EQ(Mail().GetMail(), "help@example.invalid");
    EXPECT_EQ(Mail().GetMailRequest(0),
              "mailto:help@example.invalid?subject=Clinic"
              "&body=Game%3A%20Clinic%0AVersion%3A%201.4.0%20%28Android%20OS%2012%29%0AAccount%20ID%200");
    // The first 58 characters end just after "Game", which covers the encoded space in the name
    // without repeating the whole body. The account id is looked for separately.
    EXPECT_EQ(Mail("pet.asset.json").GetMailRequest(1234).substr(0, 58),
              "mailto:help@example.invalid?subject=Pet%20Clinic&body=Game");
    EXPECT_NE(Mail("pet.asset.json").GetMailRequest(1234).find("Account%20ID%201234"), std::string::npos);
}

// The cut also drops the space before the slash, as the first case shows. With the slash at index
// 0 or 1, as in "/root" and "A/B", the text is expected whole.
TEST_F(MailConfigurationTest, TheSystemTextEndsBeforeItsFirstSlash) {
    struct Case {
        const char* description;
        const char* inBody;
    } cases[] = {
        {"Android OS 12 / API-31 (X)", "Android OS 12"},
        {"Linux 6.1.0 Debian GNU/Linux 12 (bookworm)", "Linux 6.1.0 Debian GNU"},
        {"Android OS 9", "Android OS 9"},
        {"/root", "/root"},
        {"A/B", "A/B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        _device.operatingSystem = c.description;
        const std::string link = Mail().GetMailRequest(7);
        // The brackets on both sides, %28 and %29, pin the text at both ends: a system text cut
        // too late would not match either. The link is built anew for each case, so it picks up
        // the description just set.
        EXPECT_NE(link.find("%0AVersion%3A%201.4.0%20%28" + Engine::Crypto::PercentEncoding::Escape(c.inBody) + "%29%0A"),
                  std::string::npos)
            << link;
    }
}

}  // namespace
}  // namespace Runtime::Store
