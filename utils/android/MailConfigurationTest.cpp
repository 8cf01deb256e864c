/*
 * Loads a mail configuration from a temporary asset and checks the finished link, then checks how
 * the operating system's description is shortened. The fixture supplies an English term table, the
 * asset and a fake device, whose description the second test replaces case by case.
 */
#include "utils/android/MailConfiguration.h"

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/TemporaryContent.h"
#include "utils/android/AndroidTypes.h"

namespace Utils::Mail {
namespace {

// Makes the protected members public, so that a test can call them without going through the link.
class ProbeMail : public MailConfiguration {
public:
    using MailConfiguration::GetBody;
    using MailConfiguration::VersionOperationSystem;
};

class MailConfigurationTest : public ::testing::Test {
protected:
    MailConfigurationTest() : _device(Engine::Testing::FakeDeviceBridge::Install()) {
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        // The asset names its class in "$type", so the type has to be registered before Load can
        // build it.
        AndroidPermissions::RegisterAndroidTypes(Engine::TypeRegistry::Instance());
        _content.Write("localization/English.json", R"({"name": "English", "code": "en", "terms": {
            "App/Name": "Happy Clinic", "Mail/Name": "Name", "Mail/Version": "Version"}})");
        _content.Write("mail.asset.json",
                       R"({"$type": "Utils.Mail.MailConfiguration", "_email": "help@example.com",
            "_nameApp": "App/Name", "_nameOfAppText": "Mail/Name", "_versionAppText": "Mail/Version"})");
    }
    // Runs before the members are destroyed, so the application stops pointing at the temporary
    // folders while they still exist.
    ~MailConfigurationTest() override { Engine::Application::SetDataFolders({}, {}); }

    Engine::Testing::TempFolder _data;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
    Engine::Testing::FakeDeviceBridge& _device;
};

TEST_F(MailConfigurationTest, TheLinkCarriesTheNameAsSubjectAndTheDiagnosticBody) {
    const auto* mail = Engine::Assets::Current().Load<MailConfiguration>("mail.asset.json");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->GetMail(), "help@example.com");
    // The line break between the name and the version shows up as %0A, and the brackets as %28 and
    // %29. The version is read from the application, so a new one does not break the test.
    EXPECT_EQ(mail->GetMailRequest(),
              "mailto:help@example.com?subject=Happy%20Clinic"
              "&body=Name%3A%20Happy%20Clinic%0AVersion%3A%20" +
                  Engine::Application::version() + "%20%28Android%20OS%2013%29%0A");
}

TEST_F(MailConfigurationTest, TheSystemDescriptionEndsBeforeItsFirstSlash) {
    struct Case {
        const char* description;
        const char* shortForm;
    } cases[] = {
        {"Android OS 13 / API-33 (TP1A)", "Android OS 13"},
        {"Android OS 9", "Android OS 9"},
        {"A/B", "A/B"},
        {"/root", "/root"},
        {"Linux/6.1", "Linux"},
        {"Linux  \t/ x", "Linux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        _device.operatingSystem = c.description;
        EXPECT_EQ(ProbeMail::VersionOperationSystem(), c.shortForm);
    }
}

}  // namespace
}  // namespace Utils::Mail
