/*
 * Tests loading, the choice of the starting language, switching and the Localize component against
 * real files in a temporary folder. The fixture prepares the files, folders and environment before
 * a test creates its world, because the service reads them on first use and keeps the result for
 * that world. Tests that need a second starting choice therefore create another world.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/ILocalizedText.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Text {
namespace {

// Records what Localize sends. The initial "unset" tells a text that was never set from one set to
// empty.
class FakeText : public Behaviour, public ILocalizedText {
public:
    void SetLocalizedText(const std::string& value) override { text = value; }
    void SetLocalizedFont(const std::string& value) override { font = value; }
    std::string text = "unset";
    std::string font;
};

// A content folder with three languages, preferences in a temporary data folder, and the
// system locale pinned to German.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        Write("localization/Arabic.json", R"({"name": "Arabic", "code": "ar", "rightToLeft": true, "font": "fonts/Arabic.ttf",
                                             "terms": {"Hello": "\u0645\u0631\u062D\u0628\u0627"}})");
        Write("localization/English.json", R"({"name": "English", "code": "en", "default": true, "terms": {"Hello": "Hello", "Version": "Version {0}"}})");
        Write("localization/German.json", R"({"name": "German", "code": "de", "terms": {"Hello": "Hallo"}})");
        // Valid JSON with a term of the wrong type, while the next file breaks off inside a
        // string: one fails on its content, the other on its syntax.
        Write("localization/Broken.json", R"({"name": "Broken", "code": "br", "terms": {"x": [1]}})");
        Write("localization/Truncated.json", R"({"name": "Trunc)");
        Assets::SetContentRoot(_content.path());
        Application::SetDataFolders(_data / "data", _data / "cache");
        // All three are cleared, since an LC_ALL or LC_MESSAGES from the developer's shell would
        // take precedence over the LANG set below.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* old = std::getenv(variable)) _saved.emplace_back(variable, old);
            ::unsetenv(variable);
        }
        ::setenv("LANG", "de_DE.UTF-8", 1);
    }
    ~LocalizationTest() override {
        ::unsetenv("LANG");
        // Only variables that had a value were saved, so the others stay unset as they were
        // before.
        for (const auto& [name, value] : _saved) ::setenv(name.c_str(), value.c_str(), 1);
        Assets::SetContentRoot({});
        Application::SetDataFolders({}, {});
    }

    // A failed ASSERT leaves only this helper; the constructor that called it carries on with the
    // failure recorded.
    void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(FileSystem::WriteAtomically(_content / path, text)); }

    Testing::TempFolder _content;
    Testing::TempFolder _data;
    std::vector<std::pair<std::string, std::string>> _saved;
};

TEST_F(LocalizationTest, LoadsLanguagesAndStartsFromTheSystemLocale) {
    Testing::TestWorld world;
    // The capture must exist before the first Localization call, because that call loads the files
    // and logs the errors.
    Testing::LogCapture log;
    ASSERT_EQ(Localization::languages().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error, "localization/Broken.json: $.terms.x: expected a string"), 1) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error, "localization/Truncated.json"), 1) << log.Dump();
    EXPECT_EQ(Localization::currentLanguageName(), "German");
    EXPECT_EQ(Localization::currentLanguageCode(), "de");
    EXPECT_FALSE(Localization::isRightToLeft());
    EXPECT_EQ(Localization::Translate("Hello"), "Hallo");
}

TEST_F(LocalizationTest, WithoutASystemLanguageItStartsFromTheDefaultLanguage) {
    // "C.UTF-8" is reduced to "C", which means no language, while "ja" is a real code that no file
    // offers. Both must end at the default.
    for (const char* locale : {"C.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        ::setenv("LANG", locale, 1);
        // Created inside the loop so that each locale gets a new service and a new choice.
        Testing::TestWorld world;
        EXPECT_EQ(Localization::currentLanguageName(), "English") << "marked default, though Arabic comes first";
    }
}

TEST_F(LocalizationTest, ChangeRaisesTheEventOnceAndIsRemembered) {
    {
        Testing::TestWorld world;
        int raised = 0;
        Localization::localized().Add(Listener<>::Of([&] { ++raised; }));
        EXPECT_TRUE(Localization::SetCurrentLanguage("English"));
        EXPECT_EQ(raised, 1);
        // Choosing the current language again succeeds but must not raise the event.
        EXPECT_TRUE(Localization::SetCurrentLanguage("English"));
        EXPECT_EQ(raised, 1);
        Testing::LogCapture log;
        EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
        // Names are compared exactly, so a different case is as unknown as a made-up name.
        EXPECT_FALSE(Localization::SetCurrentLanguage("english"));
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Unknown language"), 2);
        EXPECT_EQ(Localization::currentLanguageName(), "English");
        EXPECT_EQ(PlayerPrefs::GetString(Localization::kPreferenceKey), "English");
    }
    // The first world is gone by now, so this one has to read the preference. Without it the
    // locale would select German again.
    Testing::TestWorld restarted;
    EXPECT_EQ(Localization::currentLanguageName(), "English");
    EXPECT_EQ(Localization::Translate("Version"), "Version {0}");
}

TEST_F(LocalizationTest, UnknownTermGivesEmptyTextAndOneWarning) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    EXPECT_EQ(Localization::Translate("Nope"), "");
    EXPECT_EQ(Localization::Translate("Nope"), "");
    EXPECT_EQ(Localization::TryTranslate("Nope"), std::nullopt);
    // The current language is German, and terms do not fall back to the default language.
    EXPECT_EQ(Localization::TryTranslate("Version"), std::nullopt);  // English only
    // Two failed Translate calls share one warning, and TryTranslate adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing term: Nope"), 1);
}

TEST_F(LocalizationTest, LocalizeDrivesItsTextWhileEnabled) {
    Testing::TestWorld world;
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<FakeText>();
    auto* localize = label->AddComponent<Localize>();
    // The text component was added first, because applying a term looks for it on the same object.
    localize->SetTerm("Hello");
    EXPECT_EQ(text->text, "Hallo");
    EXPECT_EQ(text->font, "");

    Localization::SetCurrentLanguage("Arabic");
    EXPECT_EQ(text->text, "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");  // shaped, in display order
    EXPECT_EQ(text->font, "fonts/Arabic.ttf");

    // Disabling removes the listener, so the switch to English passes the label by until enabling
    // applies it.
    localize->SetEnabled(false);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(text->text, "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
    localize->SetEnabled(true);
    EXPECT_EQ(text->text, "Hello");

    // A failed lookup returns before the text is touched, so the last good translation stays.
    localize->SetTerm("Missing");
    EXPECT_EQ(text->text, "Hello");
}

}  // namespace
}  // namespace Engine::Text
