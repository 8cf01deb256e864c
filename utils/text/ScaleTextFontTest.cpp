/*
 * Runs ScaleTextFont against language files written for the test and a label narrow enough to
 * wrap. The fixture leaves `isSelfExecute` off, so a test picks a language, calls
 * ForceScaleFontSize itself and, for right-to-left text, steps frames with RunFix until the
 * routine ends. Sizes can be checked straight after the call, since only the reordering of words
 * takes frames. Expected right-to-left strings have the letters of each word reversed as well as
 * the words of each line.
 */
#include "utils/text/ScaleTextFont.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "framework/testing/TemporaryContent.h"
#include "utils/text/TextFixTypes.h"

namespace Utils::TextFix {
namespace {

using Engine::Text::Localization;

// Languages with and without entries, two of them right to left, and a label 66 wide at size 20
// in the fixed-width test font (12 a character: five characters a line).
class ScaleTextFontTest : public ::testing::Test {
protected:
    ScaleTextFontTest() {
        // Set before the language files are written and the world is loaded.
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        RegisterTextFixTypes(Engine::TypeRegistry::Instance());
        const struct {
            const char* name;
            const char* code;
            bool rightToLeft;
        } languages[] = {{"English", "en", false},  {"Korean", "ko", false}, {"KoreanKR", "ko-KR", false},
                         {"Japanese", "ja", false}, {"Hebrew", "he", true},  {"Arabic", "ar", true}};
        for (const auto& l : languages) {
            _content.Write(std::string("localization/") + l.name + ".json",
                           std::string(R"({"name": ")") + l.name + R"(", "code": ")" + l.code +
                               R"(", "rightToLeft": )" + (l.rightToLeft ? "true" : "false") +
                               R"(, "terms": {}})");
        }
        _world.LoadObjects(
            R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}],
            "children": [{"id": "label", "name": "Label", "rect": {"sizeDelta": [66, 200]}, "components": [
                {"type": "Engine.UI.Text", "fontSize": 20},
                {"type": "Utils.TextFix.ScaleTextFont", "text": "#label", "isSelfExecute": false}]}]}]})");
        // One frame lets Start pass while `isSelfExecute` is still off, so later size changes come
        // from the tests' own calls or from a change of language.
        _world.Step();
    }
    // The folders are set by a static call and would otherwise carry over into the next test.
    ~ScaleTextFontTest() override { Engine::Application::SetDataFolders({}, {}); }

    Engine::UI::Text& label() const {
        return *Engine::GameObject::Find("Label")->GetComponent<Engine::UI::Text>();
    }
    ScaleTextFont& fix() const { return *Engine::GameObject::Find("Label")->GetComponent<ScaleTextFont>(); }
    // The limit of 100 frames turns a fix that never ends into a failure instead of a hang. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    void RunFix() {
        for (int frame = 0; frame < 100 && fix().isRunning(); ++frame) _world.Step();
        ASSERT_FALSE(fix().isRunning());
    }

    // Members are destroyed in reverse order: the world goes before the content, and the content
    // before the folder.
    Engine::Testing::TempFolder _data;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
};

TEST_F(ScaleTextFontTest, TheDefaultEntriesScaleTheStartSizeUpTo300) {
    // From 70: 94.5, 105 and 87.5, cut to whole numbers. From 250: 337, 375 and 312, all capped at
    // 300.
    struct Case {
        int start;
        int ko, he, ja;
    } cases[] = {{70, 94, 105, 87}, {250, 300, 300, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        label().SetFontSize(c.start);
        // Reads the start size anew and replaces the list, so the second case neither builds on 70
        // nor adds to the four entries.
        fix().AddDefaultLocales();
        ASSERT_EQ(fix().languagesForScale.size(), 4u);
        const int expected[] = {c.ko, c.he, c.he, c.ja};
        const char* codes[] = {"ko", "he", "ar", "ja"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(fix().languagesForScale[i].languageCode, codes[i]);
            EXPECT_EQ(fix().languagesForScale[i].fontScale, expected[i]) << codes[i];
        }
    }
}

TEST_F(ScaleTextFontTest, EachLanguageGetsTheSizeOfItsEntry) {
    label().SetFontSize(70);
    label().SetLineSpacing(1.2f);
    fix().AddDefaultLocales();
    // Entry 0 is "ko". The others keep the 1.2 that AddDefaultLocales read from the label, which
    // tells an entry's own spacing from the start value.
    fix().languagesForScale[0].lineSpacing = 1.5f;
    struct Case {
        const char* language;
        int size;
        float spacing;
    } cases[] = {{"Korean", 94, 1.5f},
                 {"English", 70, 1.2f},
                 {"KoreanKR", 70, 1.2f},  // "ko-KR" is contained in no entry
                 {"Japanese", 87, 1.2f},
                 {"Hebrew", 105, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        fix().ForceScaleFontSize();
        EXPECT_EQ(label().fontSize(), c.size);
        EXPECT_FLOAT_EQ(label().lineSpacing(), c.spacing);
    }
}

// Does without the fixture, which writes language files. GoogleTest does not allow TEST and TEST_F
// in one suite, hence the different suite name.
TEST(ScaleTextFont, WithoutALanguageTheFirstEntryApplies) {
    // No language files: the current code is empty, which every entry's code contains.
    Engine::Testing::TempFolder data;
    Engine::Application::SetDataFolders(data / "data", data / "cache");
    Framework::Testing::TemporaryContent content;
    Engine::Testing::TestWorld world;
    Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
    RegisterTextFixTypes(Engine::TypeRegistry::Instance());
    world.LoadObjects(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}],
        "children": [{"id": "label", "name": "Label", "rect": {}, "components": [
            {"type": "Engine.UI.Text", "fontSize": 70},
            {"type": "Utils.TextFix.ScaleTextFont", "text": "#label", "isSelfExecute": false}]}]}]})");
    ScaleTextFont& fix = *Engine::GameObject::Find("Label")->GetComponent<ScaleTextFont>();
    fix.AddDefaultLocales();
    ASSERT_EQ(Localization::currentLanguageCode(), "");
    fix.ForceScaleFontSize();
    EXPECT_EQ(fix.text->fontSize(), 94) << "the \"ko\" entry";
    Engine::Application::SetDataFolders({}, {});
}

TEST_F(ScaleTextFontTest, ARightToLeftTextIsWrappedAndEachLineInDisplayOrder) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("Hebrew"));
    // Two paragraphs; the first wraps into two lines.
    label().SetText("\u05D0\u05D1 \u05D2\u05D3 \u05D4\u05D5\r\n\u05D6\u05D7");
    fix().ForceScaleFontSize();
    RunFix();
    const std::string fixed = "\u05D3\u05D2 \u05D1\u05D0\n\u05D5\u05D4\n\u05D7\u05D6";
    EXPECT_EQ(label().text(), fixed);
    EXPECT_EQ(fix().lastText, fixed);
    EXPECT_EQ(fix().lastLanguage, "Hebrew");

    label().SetText("\u05D0\u05D1 \u05D2\u05D3 \u05D4\u05D5\n\u05D6\u05D7");
    // `lastLanguage` is still Hebrew and `lastText` is filled, so the call puts the stored text
    // back at once instead of starting a routine.
    fix().ForceScaleFontSize();
    EXPECT_FALSE(fix().isRunning()) << "the same language shows the text fixed before";
    EXPECT_EQ(label().text(), fixed);
}

TEST_F(ScaleTextFontTest, OneFixRunsAtATimeOverTheWholeText) {
    // The first text takes more frames to fix than the second.
    const std::string first =
        "\u05D0\u05D1 \u05D2\u05D3 \u05D4\u05D5 \u05D6\u05D7 \u05D8\u05D9\n\u05DB\u05DC";
    const std::string firstFixed =
        "\u05D3\u05D2 \u05D1\u05D0\n\u05D7\u05D6 \u05D5\u05D4\n\u05D9\u05D8\n\u05DC\u05DB";
    struct Case {
        const char* name;
        const char* second;  // the text put in before the second fix; null keeps the label's
        std::string result;
    } cases[] = {
        {"a new text in another language", "\u05DE\u05E0", "\u05E0\u05DE"},
        {"the same text in another language", nullptr, firstFixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Localization::SetCurrentLanguage("Hebrew"));
        label().SetText(first);
        // Without a last language the next call has to start a new fix rather than show a stored
        // one.
        fix().lastLanguage.clear();
        fix().ForceScaleFontSize();
        _world.Step();
        ASSERT_TRUE(fix().isRunning());
        ASSERT_NE(label().text(), first) << "taken apart half way";
        // The language has to differ: a second call in Hebrew would leave the running fix alone.
        ASSERT_TRUE(Localization::SetCurrentLanguage("Arabic"));
        // When the text is kept, the label holds a fragment the fix itself showed, so the second
        // fix must start from the remembered whole text to reach `firstFixed`.
        if (c.second != nullptr) label().SetText(c.second);
        fix().ForceScaleFontSize();
        RunFix();
        EXPECT_EQ(label().text(), c.result);
        // Extra frames give a first routine that was not stopped the time to show itself.
        _world.StepFrames(10);
        EXPECT_EQ(label().text(), c.result) << "the first fix wrote nothing more";
    }
}

TEST_F(ScaleTextFontTest, AnEmptyTextIsLeftAlone) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("Hebrew"));
    label().SetText("");
    fix().ForceScaleFontSize();
    // FixRTL returns before it shows anything.
    RunFix();
    EXPECT_EQ(label().text(), "");
}

TEST_F(ScaleTextFontTest, SelfExecutingItFollowsEveryChangeOfLanguage) {
    label().SetFontSize(70);
    fix().AddDefaultLocales();
    fix().isSelfExecute = true;
    ASSERT_TRUE(Localization::SetCurrentLanguage("Japanese"));
    // No call to ForceScaleFontSize: the change of language reaches the component through its
    // listener, before SetCurrentLanguage returns.
    EXPECT_EQ(label().fontSize(), 87);
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(label().fontSize(), 70);
    // Taken while the object is active, so the last check needs no look-up by name.
    Engine::UI::Text& text = label();
    text.gameObject().SetActive(false);
    ASSERT_TRUE(Localization::SetCurrentLanguage("Korean"));
    // Deactivating removed the listener; with it the "ko" entry would have given 94.
    EXPECT_EQ(text.fontSize(), 70) << "not while inactive";
}

}  // namespace
}  // namespace Utils::TextFix
