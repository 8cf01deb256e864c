/*
 * Loads a scene with the chooser, a picture for French and a title with a Chinese font, presses
 * the buttons and reads the results from colours, active flags, fonts and the localization. The
 * start language is set before the scene is loaded, since the components take their first state
 * from it. The fixture writes four small language files of its own; the last test does without the
 * fixture and reads the game's own files.
 */
#include "parents/language/LanguageChanger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputTypes.h"
#include "engine/json/JsonContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/IFontFace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "framework/testing/TemporaryContent.h"
#include "parents/language/LanguageCode.h"
#include "parents/language/LanguageContent.h"
#include "parents/language/LanguageTypes.h"
#include "parents/screens/ScreensTypes.h"

namespace Molarix::UI {
namespace {

using Engine::Text::Localization;

// A chooser of three languages, a French-only picture, and a title that Chinese gives its font.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"id": "chooser", "name": "Chooser", "rect": {}, "components": [
      {"type": "Molarix.UI.LanguageChanger", "_content": "#panel", "_selectedColor": "#FFD700",
       "_deSelectedColor": "#808080", "_deSelectedTextColor": "#202020", "_languageParameters": [
        {"_languageCode": "English", "_languageButton": "#en/Engine.UI.Button", "_languageImage": "#en/Engine.UI.Image", "_languageText": "#enText/Engine.UI.Text"},
        {"_languageCode": "German", "_languageButton": "#de/Engine.UI.Button", "_languageImage": "#de/Engine.UI.Image", "_languageText": "#deText/Engine.UI.Text"},
        {"_languageCode": "French", "_languageButton": "#fr/Engine.UI.Button", "_languageImage": "#fr/Engine.UI.Image", "_languageText": "#frText/Engine.UI.Text"}]}],
     "children": [{"id": "panel", "name": "Panel", "rect": {}, "children": [
       {"id": "en", "name": "English", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
        "children": [{"id": "enText", "name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text"}]}]},
       {"id": "de", "name": "German", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
        "children": [{"id": "deText", "name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text"}]}]},
       {"id": "fr", "name": "French", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}],
        "children": [{"id": "frText", "name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text"}]}]}]}]},
    {"id": "flags", "name": "Flags", "components": [{"type": "Molarix.UI.LanguageContent", "_languageSettings": [
      {"_currentLanguage": "French", "_currentImage": "#baguette"}]}],
     "children": [{"id": "baguette", "name": "Baguette"}]},
    {"id": "title", "name": "Title", "rect": {"anchoredPosition": [5, 5]}, "components": [
      {"type": "Engine.UI.Text", "text": "Hello"},
      {"type": "Molarix.UI.LanguageManager", "_label": "#title/Engine.UI.Text", "_labelTransform": "#title",
       "_chineseFont": "fonts/Chinese.ttf", "_changeOfPosition": true, "_textPosition": [40, -12]}]}]}]})";

// The scene's hex colours as fractions of 255: #FFD700 is 255, 215 and 0, #808080 is 128 and
// #202020 is 32 in each channel. Selected compares them exactly, so they must change with the
// scene.
const Engine::Color kSelected = Engine::Color(1.f, 215.f / 255.f, 0.f);
const Engine::Color kDeselected = Engine::Color(128.f / 255.f, 128.f / 255.f, 128.f / 255.f);
const Engine::Color kDeselectedText = Engine::Color(32.f / 255.f, 32.f / 255.f, 32.f / 255.f);

class LanguageChangerTest : public ::testing::Test {
protected:
    LanguageChangerTest() {
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        // The files hold no terms, as the tests of this fixture follow the language's name.
        // Chinese is written too, though the chooser has no button for it, for the test that
        // starts in it.
        for (const char* name : {"English", "German", "French", "Chinese"}) {
            _content.Write(std::string("localization/") + name + ".json",
                           std::string(R"({"name": ")") + name + R"(", "code": ")" + name + R"(", "terms": {}})");
        }
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterScreensTypes(Engine::TypeRegistry::Instance());
        RegisterLanguageTypes(Engine::TypeRegistry::Instance());
        // Stores a font under the very path that the scene names as _chineseFont, so the title
        // gets this object and a test can compare addresses.
        _chinese = &Engine::Assets::Current().Adopt(std::make_unique<Engine::UI::Font>(std::make_unique<Engine::UI::FixedFontFace>()),
                                                    "fonts/Chinese.ttf");
    }

    void Load(const char* startLanguage) {
        // Must come before LoadObjects: the chooser marks its button on awakening, and the title
        // takes its Chinese font and place at the start.
        Localization::SetCurrentLanguage(startLanguage);
        Engine::Transform& canvas = _world.LoadObjects(kScene).at(0)->transform();
        _chooser = canvas.Find("Chooser")->gameObject().GetComponent<LanguageChanger>();
        // Added after the load, so _changes counts just what the test itself causes.
        _chooser->LanguageChanged().Add(Engine::Listener<>::Of([this] { ++_changes; }));
        for (const char* name : {"English", "German", "French"}) {
            Engine::Transform* button = canvas.Find(std::string("Chooser/Panel/") + name);
            _buttons.push_back(button->gameObject().GetComponent<Engine::UI::Button>());
            _outlines.push_back(button->gameObject().GetComponent<Engine::UI::Image>());
            _labels.push_back(button->Find("Label")->gameObject().GetComponent<Engine::UI::Text>());
        }
        _flags = &canvas.Find("Flags")->gameObject();
        _baguette = &canvas.Find("Flags/Baguette")->gameObject();
        _title = canvas.Find("Title")->gameObject().GetComponent<Engine::UI::Text>();
        _world.Step();
    }
    // Which buttons show the selected colours, outline and text, as "EGF" letters.
    std::string Selected() const {
        // A button is selected when outline and label both have the selected colour; a mix of the
        // two states fails the test. The letter comes from the button's index, so German alone, at
        // index 1, gives "G".
        std::string selected;
        for (std::size_t i = 0; i < 3; ++i) {
            const bool on = _outlines[i]->color() == kSelected && _labels[i]->color() == kSelected;
            const bool off = _outlines[i]->color() == kDeselected && _labels[i]->color() == kDeselectedText;
            EXPECT_TRUE(on || off) << "button " << i;
            if (on) selected += "EGF"[i];
        }
        return selected;
    }

    // Sets both folders back to empty before the members go, since the temporary folder they point
    // into belongs to _data.
    ~LanguageChangerTest() override { Engine::Application::SetDataFolders({}, {}); }

    // Members are destroyed in reverse order, so the world goes first, while the content and the
    // data folder still exist.
    Engine::Testing::TempFolder _data;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
    Engine::Object* _chinese = nullptr;
    LanguageChanger* _chooser = nullptr;
    std::vector<Engine::UI::Button*> _buttons;
    std::vector<Engine::UI::Image*> _outlines;
    std::vector<Engine::UI::Text*> _labels;
    Engine::GameObject* _flags = nullptr;
    Engine::GameObject* _baguette = nullptr;
    Engine::UI::Text* _title = nullptr;
    int _changes = 0;
};

TEST_F(LanguageChangerTest, TappingAnotherLanguageMakesItCurrentOnceAndMarksOnlyIt) {
    Load("English");
    EXPECT_EQ(Selected(), "E") << "marked when the chooser is made";
    _buttons[0]->Press();
    EXPECT_EQ(_changes, 0) << "the current language again changes nothing";
    EXPECT_EQ(Selected(), "E");

    _buttons[1]->Press();
    EXPECT_EQ(Localization::currentLanguageName(), "German");
    EXPECT_EQ(_changes, 1);
    EXPECT_EQ(Selected(), "G");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Localization::kPreferenceKey), "German") << "remembered for later runs";
    // German is current by now, so this press returns early and the count stays at 1.
    _buttons[1]->Press();
    EXPECT_EQ(_changes, 1);
}

TEST_F(LanguageChangerTest, LanguageObjectsFollowEveryChangeWhileActive) {
    Load("English");
    EXPECT_FALSE(_baguette->activeSelf());
    _buttons[2]->Press();
    EXPECT_TRUE(_baguette->activeSelf());
    // Bypasses the chooser, which shows that the picture follows the localization itself and not
    // the buttons.
    Localization::SetCurrentLanguage("German");  // changed elsewhere
    EXPECT_FALSE(_baguette->activeSelf());
    // German has just switched the picture off, so if the inactive component still followed,
    // French would switch it on again.
    _flags->SetActive(false);
    Localization::SetCurrentLanguage("French");
    EXPECT_FALSE(_baguette->activeSelf()) << "an inactive component does not follow";
    _flags->SetActive(true);
    EXPECT_TRUE(_baguette->activeSelf()) << "and catches up when it is active again";
}

TEST_F(LanguageChangerTest, ChineseAtStartGivesTheTextItsFontAndPlaceForTheRun) {
    Load("Chinese");
    EXPECT_EQ(&_title->font(), _chinese);
    // The title starts at 5, 5 in the scene; Chinese moves it to _textPosition, 40 and -12.
    const Engine::Vector3 position = _title->transform().localPosition();
    EXPECT_FLOAT_EQ(position.x, 40);
    EXPECT_FLOAT_EQ(position.y, -12);
    // No entry matches, so all three buttons are painted as deselected and the string is empty.
    EXPECT_EQ(Selected(), "") << "the chooser does not offer Chinese";
    _buttons[0]->Press();
    EXPECT_EQ(&_title->font(), _chinese) << "a later change keeps the font";
}

TEST_F(LanguageChangerTest, AnotherLanguageAtStartLeavesTheTextAlone) {
    Load("French");
    EXPECT_NE(&_title->font(), _chinese);
    // 5 is the x that the scene gave the title, so it has not been moved.
    EXPECT_FLOAT_EQ(_title->transform().localPosition().x, 5);
    EXPECT_TRUE(_baguette->activeSelf());
    EXPECT_EQ(Selected(), "F");
}

// The game's own localization: every language the chooser offers, each with every term of the
// default language.
TEST(GameLocalization, HoldsEveryChooserLanguageWithEveryTerm) {
    Engine::Testing::TempFolder data;
    Engine::Application::SetDataFolders(data / "data", data / "cache");
    Engine::Testing::TestWorld world;
    std::ifstream english(Engine::Assets::ContentRoot() / "localization/English.json");
    // Copied out of the parsed document, a temporary that is gone after this statement.
    const Engine::Text::JsonNode terms = Engine::Text::JsonNode::parse(english).at("terms");
    // The codes are taken as 0 to 8 without a gap; a language added to LanguageCode needs a higher
    // limit here and a higher count below.
    for (int code = 0; code < 9; ++code) {
        const std::string name(LanguageName(static_cast<LanguageCode>(code)));
        SCOPED_TRACE(name);
        ASSERT_TRUE(Localization::SetCurrentLanguage(name));
        for (const auto& [term, text] : terms.items()) {
            const std::optional<std::string> translated = Localization::TryTranslate(term);
            // Stops the test at a term that the language lacks, before the empty optional is read
            // below.
            ASSERT_TRUE(translated) << term;
            // The placeholder must be in both texts or in neither: a translation without it has no
            // place for the inserted value, and one that has it alone gets no value to insert.
            EXPECT_EQ(translated->find("{0}") != std::string::npos, text.get<std::string>().find("{0}") != std::string::npos) << term;
        }
    }
    // Exactly nine, so a further language that the loop does not visit fails the test too.
    EXPECT_EQ(Localization::languages().size(), 9u);
    Engine::Application::SetDataFolders({}, {});
}

}  // namespace
}  // namespace Molarix::UI
