/*
 * Checks text layout by exact numbers, reading the lines, characters, vertices and preferred sizes
 * of one label on a canvas. The tests change the text, rectangle, scale or modifiers and then read
 * the geometry, which is rebuilt on demand, so they need not step a frame. The last test uses no
 * fixture: it builds its own world over temporary content to switch languages.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UITypes.h"

namespace Engine::UI {
namespace {

// The default font here is the fixed-width stand-in: at 20 pixels every character advances 12,
// lines are 24 apart, the ascent is 20.
class TextTest : public ::testing::Test {
protected:
    TextTest() {
        RegisterUITypes(TypeRegistry::Instance());
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        GameObject* label = GameObject::Create("Label", &canvasObject->transform(), TransformKind::Rect);
        // At 12 units a character, a width of 100 holds 8 characters to a line (96). The local
        // rectangle runs from -50 to 50 and from 100 down to -100, which the expected positions
        // below rely on.
        dynamic_cast<RectTransform&>(label->transform()).SetSizeDelta({100, 200});
        text = label->AddComponent<Text>();
        text->SetFontSize(20);
        Canvas::ForceUpdateCanvases();
    }

    Testing::TestWorld world;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, LinesWrapAtSpacesAndLineFeedsWithTheirFirstCharacterIndex) {
    struct Case {
        const char* text;
        std::vector<int> starts;
    } cases[] = {
        {"hello world again", {0, 6, 12}},
        {"hello\nworld", {0, 6}},
        {"abcdefghijkl", {0, 8}},  // no space: breaks before the character that overflows
        {"", {0}},
        {"a\n\nb", {0, 2, 3}},
    };
    // Starts count the break characters too: "hello world" would need 11 * 12 = 132, past 100, so
    // "world" begins a line at 6, just after the space. Empty text still has one line, and two
    // line feeds in a row leave an empty line at 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        std::vector<int> starts;
        for (const UILineInfo& line : text->lines()) starts.push_back(line.startCharIdx);
        EXPECT_EQ(starts, c.starts);
    }
    text->SetText("hello world again");
    ASSERT_EQ(text->lineCount(), 3);
    EXPECT_FLOAT_EQ(text->lines()[0].topY, 100);
    EXPECT_FLOAT_EQ(text->lines()[1].topY, 76);
    EXPECT_FLOAT_EQ(text->lines()[2].height, 24);
}

TEST_F(TextTest, EveryCharacterHasFourVerticesInTextOrder) {
    text->SetText("ab c");
    text->SetAlignment(TextAnchor::UpperCenter);
    const Geometry& geometry = text->geometry();
    ASSERT_EQ(geometry.vertices.size(), 16u);
    EXPECT_EQ(geometry.indices.size(), 18u) << "the space has no triangles";
    // "ab c" is 48 wide, centred in 100: the pen starts at -50 + 26 = -24.
    EXPECT_FLOAT_EQ(geometry.vertices[0].position.x, -24);
    // Vertex 4 starts the second character and vertex 12 the fourth, at -24 + 3 * 12 = 12. The
    // space keeps its four vertices, which keeps this indexing intact.
    EXPECT_FLOAT_EQ(geometry.vertices[4].position.x, -12);
    EXPECT_FLOAT_EQ(geometry.vertices[12].position.x, 12);
    EXPECT_FLOAT_EQ(geometry.vertices[2].position.y - geometry.vertices[0].position.y, 20);
    EXPECT_FLOAT_EQ(text->characters()[3].cursorPos.x, 12);
}

TEST_F(TextTest, TruncatedLinesDrawNothingAndPreferredSizesIgnoreTheHeight) {
    text->SetText("hello world again");
    dynamic_cast<RectTransform&>(text->transform()).SetSizeDelta({100, 30});
    const Geometry& geometry = text->geometry();
    // The first line's 24 units fit in 30; the second would end at 48 and is dropped.
    EXPECT_EQ(geometry.indices.size(), 5u * 6u) << "only \"hello\" fits";
    // preferredSize only returns what the last calculation stored, so both axes are calculated
    // first. The width is that of all 17 characters on one line; the height is that of three lines
    // wrapped at 100, though only one fits the rectangle.
    text->CalculateLayoutInput(0);
    text->CalculateLayoutInput(1);
    EXPECT_FLOAT_EQ(text->preferredSize(0), 17 * 12);
    EXPECT_FLOAT_EQ(text->preferredSize(1), 2 * 24 + 24);
}

TEST_F(TextTest, CanvasScaleDrawsGlyphsAtScreenSizeWithTheSameLayout) {
    text->SetText("hello world again");
    scaler->SetScaleFactor(2);
    Canvas::ForceUpdateCanvases();
    const Geometry& geometry = text->geometry();
    EXPECT_FLOAT_EQ(geometry.vertices[1].position.x - geometry.vertices[0].position.x, 12);
    const Rect glyph = text->font().GetGlyph(U'h', 40).quad;
    EXPECT_FLOAT_EQ(glyph.width, 24) << "rasterised at 40 pixels";
    EXPECT_EQ(text->lineCount(), 3);
}

// Raises each character by its index: integer division by 4 maps vertices 8 to 11 to character 2,
// hence the + 2 expected below.
class Wave : public Behaviour, public IMeshModifier {
public:
    void ModifyMesh(Geometry& geometry) override {
        for (std::size_t i = 0; i < geometry.vertices.size(); ++i) geometry.vertices[i].position.y += static_cast<float>(i / 4);
    }
};

TEST_F(TextTest, MeshModifiersMoveCharacters) {
    text->SetText("abc");
    const float before = text->geometry().vertices[8].position.y;
    text->gameObject().AddComponent<Wave>();
    // The geometry read above is already built; marking it dirty makes the next read build it
    // again, with the modifier.
    text->SetVerticesDirty();
    EXPECT_FLOAT_EQ(text->geometry().vertices[8].position.y, before + 2);
}

// A term beside a text keeps it in the current language; a language's font that cannot be
// loaded keeps the text's font.
TEST(TextLocalization, ALocalizeBesideTheTextWritesItsTermInTheCurrentLanguage) {
    Testing::TempFolder content, data;
    ASSERT_TRUE(FileSystem::WriteAtomically(content / "localization/English.json",
                                            R"({"name": "English", "code": "en", "default": true, "terms": {"Hi": "Hello"}})"));
    ASSERT_TRUE(FileSystem::WriteAtomically(content / "localization/German.json",
                                            R"({"name": "German", "code": "de", "font": "fonts/None.ttf", "terms": {"Hi": "Hallo"}})"));
    Assets::SetContentRoot(content.path());
    Application::SetDataFolders(data / "data", data / "cache");
    {
        // The inner scope ends the world before the data folders and content root it uses are
        // reset.
        Testing::TestWorld world;
        Engine::Text::Localization::SetCurrentLanguage("English");
        GameObject* label = GameObject::Create("Label");
        auto* text = label->AddComponent<UI::Text>();
        label->AddComponent<Engine::Text::Localize>()->SetTerm("Hi");
        EXPECT_EQ(text->text(), "Hello");
        // Captured from here so that just the switch to German is counted; its font file was never
        // written, so the load fails.
        Testing::LogCapture log;
        Engine::Text::Localization::SetCurrentLanguage("German");
        EXPECT_EQ(text->text(), "Hallo");
        EXPECT_EQ(&text->font(), &Font::Default());
        EXPECT_EQ(log.Count(LogLevel::Warning, "fonts/None.ttf cannot be loaded"), 1) << log.Dump();
    }
    Application::SetDataFolders({}, {});
    Assets::SetContentRoot({});
}

}  // namespace
}  // namespace Engine::UI
