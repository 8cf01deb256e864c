/*
 * Loads colour components from JSON into a small scene and checks the colours that arrive at
 * sprites, an image and a material. LoadWith builds three sprites plus an object whose components
 * each test writes itself; the test then calls the changer, steps the world where the change takes
 * time, and reads the result through ColorOf or Tint. The material is a shared asset, so the tests
 * see what the components wrote to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "gameplay/rendering/ColorChanger.h"
#include "gameplay/rendering/ColorsChanger.h"
#include "gameplay/rendering/MaterialColorArraySetter.h"
#include "gameplay/rendering/MaterialColorSmoothChanger.h"
#include "gameplay/rendering/RandomizerColorData.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/rendering/SmoothColorChanger.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::RenderingModule::ColorChangers {
namespace {

using Engine::Color;

// Sprites "a", "b" and "c" (#00FF00, blue, white), each with a colour proxy, and the data assets
// "red" (a fixed colour), "random" (three colours) and "tint" (a material with a "_Tint" colour).
class ColorChangersTest : public Gameplay::Testing::SceneFixture {
protected:
    ColorChangersTest() {
        // The assets and scenes below name these types, so registration has to come before
        // anything is loaded.
        RegisterRenderingTypes(Engine::TypeRegistry::Instance());
        // With a linear ease the colour follows time evenly: 0.5 s into a 1 s change is halfway.
        // Another ease could miss the 0.02 tolerance of the halfway checks.
        Engine::Tween::TweenEngine::Current().SetDefaultEase(Engine::Tween::Ease::Linear);
        _content.Write(
            "red.asset.json",
            R"({"$type": "CoreFramework.RenderingModule.ColorChangers.Datas.ColorData", "_color": "red"})");
        _content.Write("random.asset.json",
                       R"({"$type": "CoreFramework.RenderingModule.ColorChangers.Datas.RandomizerColorData",
            "_colors": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]})");
        _content.Write(
            "second.asset.json",
            R"({"$type": "CoreFramework.RenderingModule.ColorChangers.Datas.DurationData", "_duration": 1})");
        _content.Write(
            "tint.asset.json",
            R"({"$type": "Engine.Material", "colors": [{"name": "_Tint", "value": [0, 0, 0, 1]}]})");
    }

    // The sprites and one object "changer" holding `changer`.
    Engine::GameObject* LoadWith(const std::string& changer) {
        // The id doubles as the object's name, and "#" plus the id makes the proxy point at the
        // renderer on its own object.
        const auto sprite = [](const char* id, const char* color) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "components": [
                {"type": "Engine.SpriteRenderer", "color": ")" +
                   color + R"("},
                {"type": "RenderingModule.ColorChangers.Proxies.SpriteColorProxy", "_sprite": "#)" +
                   id + R"("}]})";
        };
        const auto roots =
            Load(R"({"objects": [)" + sprite("a", "#00FF00") + "," + sprite("b", "blue") + "," +
                 sprite("c", "white") + R"(, {"id": "changer", "name": "Changer", "components": [)" +
                 changer + "]}]}");
        // Roots come back in the order written: the sprites at 0 to 2 and the changer last, which
        // is why the last root is returned.
        for (int i = 0; i < 3; ++i)
            _sprites[i] = roots[static_cast<std::size_t>(i)]->GetComponent<Engine::SpriteRenderer>();
        return roots.back();
    }
    Color ColorOf(int sprite) const { return _sprites[sprite]->color(); }
    Engine::Material& Tint() {
        std::string error;
        // The checks depend on a repeated load giving the same material that the components
        // changed. The result is used without a null test, as the constructor has written the
        // asset.
        return *static_cast<Engine::Material*>(
            Engine::Assets::Current().Load("tint.asset.json", typeid(Engine::Material), error));
    }

    // Null until LoadWith has run, so ColorOf may only be called after it.
    Engine::SpriteRenderer* _sprites[3] = {};
};

TEST_F(ColorChangersTest, AColorChangerSetsItsDataAndResetsToTheColourItWokeWith) {
    auto* changer = LoadWith(R"({"type": "CoreFramework.RenderingModule.ColorChangers.ColorChanger",
        "_colorizer": "#a", "_colorData": "red.asset.json"})")
                        ->GetComponent<ColorChanger>();
    changer->ChangeColor();
    EXPECT_EQ(ColorOf(0), Color::red);
    changer->ResetToDefault();
    // Sprite a was written as "#00FF00", which is the colour the changer read when it woke.
    EXPECT_EQ(ColorOf(0), Color::green);
}

TEST_F(ColorChangersTest, AColorsChangerGivesEveryColorizerTheSameRandomColour) {
    auto* changer = LoadWith(R"({"type": "CoreFramework.RenderingModule.ColorChangers.ColorsChanger",
        "_colorizers": ["#a", "#b", "#c"], "_colorData": "random.asset.json"})")
                        ->GetComponent<ColorsChanger>();
    std::vector<Color> seen;
    // With even, independent draws from three colours, the chance that a given one stays away for
    // all twelve rounds is (2/3)^12, about 0.8 percent.
    for (int i = 0; i < 12; ++i) {
        changer->ChangeColor();
        // The drawn colour is not known in advance, so b and c are compared with a. Equality in
        // every round shows that one draw serves all three.
        EXPECT_EQ(ColorOf(1), ColorOf(0));
        EXPECT_EQ(ColorOf(2), ColorOf(0));
        seen.push_back(ColorOf(0));
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), Color::red), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), Color::blue), seen.end()) << "every colour comes up";
    changer->ResetToDefault();
    // The three expected colours differ, so each colorizer must have its own start colour stored.
    EXPECT_EQ(ColorOf(0), Color::green);
    EXPECT_EQ(ColorOf(1), Color::blue);
    EXPECT_EQ(ColorOf(2), Color::white);
}

// Image, proxies and changer all sit on one object, so the references add a type name after
// "#changer/" to say which of the two proxies is meant.
TEST_F(ColorChangersTest, TheImageAndMaterialProxiesReachTheirColours) {
    auto* changer = LoadWith(R"({"type": "Engine.UI.Image", "color": "yellow"},
        {"type": "RenderingModule.ColorChangers.Proxies.ImageColorProxy", "_image": "#changer"},
        {"type": "RenderingModule.ColorChangers.Proxies.MaterialColorProxy", "_material": "tint.asset.json",
         "_propertyName": "_Tint"},
        {"type": "CoreFramework.RenderingModule.ColorChangers.ColorsChanger",
         "_colorizers": ["#changer/RenderingModule.ColorChangers.Proxies.ImageColorProxy",
                         "#changer/RenderingModule.ColorChangers.Proxies.MaterialColorProxy"],
         "_colorData": "red.asset.json"})")
                        ->GetComponent<ColorsChanger>();
    auto* image = changer->GetComponent<Engine::UI::Image>();
    changer->ChangeColor();
    EXPECT_EQ(image->color(), Color::red);
    EXPECT_EQ(Tint().GetColor("_Tint"), Color::red);
    changer->ResetToDefault();
    EXPECT_EQ(image->color(), Color(1, 1, 0, 1));
    EXPECT_EQ(Tint().GetColor("_Tint"), Color::black);
}

TEST_F(ColorChangersTest, AnEmptyRandomizerReportsItAndGivesWhite) {
    _content.Write("none.asset.json",
                   R"({"$type": "CoreFramework.RenderingModule.ColorChangers.Datas.RandomizerColorData"})");
    auto* changer = LoadWith(R"({"type": "CoreFramework.RenderingModule.ColorChangers.ColorChanger",
        "_colorizer": "#a", "_colorData": "none.asset.json"})")
                        ->GetComponent<ColorChanger>();
    // The capture begins after loading, so it counts only what ChangeColor logs.
    Engine::Testing::LogCapture log;
    changer->ChangeColor();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[RandomizerColorData] No colours to choose from"), 1);
    // Sprite a started green, so white here shows that the fallback colour was really applied.
    EXPECT_EQ(ColorOf(0), Color::white);
}

TEST_F(ColorChangersTest, ResettingASmoothChangerStopsItWhereItIs) {
    auto* changer = LoadWith(R"({"type": "CoreFramework.RenderingModule.ColorChangers.SmoothColorChanger",
        "_colorSetter": "#c", "_duration": 1})")
                        ->GetComponent<SmoothColorChanger>();
    changer->SetColor(Color::black);
    _world.StepSeconds(0.5f);
    changer->ResetToDefault();
    const Color stopped = ColorOf(2);
    // White to black over 1 s takes red from 1 to 0, hence about 0.5 at half time.
    EXPECT_NEAR(stopped.r, 0.5f, 0.02f);
    // Another full second is more than the change had left, so one still running would have
    // reached black.
    _world.StepSeconds(1.f);
    EXPECT_EQ(ColorOf(2), stopped) << "no colour is restored";
    EXPECT_EQ(changer->GetColor(), stopped);

    changer->SetColor(Color::red);  // the latest change wins
    _world.StepSeconds(0.5f);
    changer->SetColor(Color::blue);
    // The new change takes 1 s, and the extra 0.1 s is a margin for frame steps. The earlier
    // change to red had 0.5 s left, so it would have shown itself by now too.
    _world.StepSeconds(1.1f);
    EXPECT_EQ(ColorOf(2), Color::blue);
}

TEST_F(ColorChangersTest, AMaterialSmoothChangerTweensThePropertyAndResetsAtOnce) {
    auto* changer =
        LoadWith(R"({"type": "CoreFramework.RenderingModule.ColorChangers.MaterialColorSmoothChanger",
        "_material": "tint.asset.json", "_durationData": "second.asset.json", "_propertyName": "_Tint"})")
            ->GetComponent<MaterialColorSmoothChanger>();
    changer->SetColor(Color::white);
    _world.StepSeconds(0.5f);
    // The property starts at 0 and heads for 1 over the one second given by "second.asset.json".
    EXPECT_NEAR(Tint().GetColor("_Tint").g, 0.5f, 0.02f);
    changer->ResetToDefault();
    // Checked without stepping the world: unlike SmoothColorChanger, this reset writes the
    // starting black at once.
    EXPECT_EQ(Tint().GetColor("_Tint"), Color::black);
    _world.StepSeconds(1.f);
    EXPECT_EQ(changer->GetColor(), Color::black) << "the killed change goes no further";
}

TEST_F(ColorChangersTest, AColourArrayFillsTheMaterialsArrayAndCountsTheColoursGiven) {
    _content.Write("array.asset.json",
                   R"({"$type": "CoreFramework.RenderingModule.ColorChangers.Datas.MaterialColorArrayData",
        "_material": "tint.asset.json", "_colorArrayName": "_Colors", "_colorArrayCountName": "_ColorsCount"})");
    auto* setter =
        LoadWith(R"({"type": "CoreFramework.RenderingModule.ColorChangers.MaterialColorArraySetter",
        "_colorArrayData": "array.asset.json"})")
            ->GetComponent<MaterialColorArraySetter>();
    setter->SetValue({Color::red, Color::green, Color::blue});
    // Three colours fill the first three of 16 entries and the other 13 are clear. The separate
    // count of 3 tells how many entries were given.
    std::vector<Color> expected(16, Color::clear);
    expected[0] = Color::red;
    expected[1] = Color::green;
    expected[2] = Color::blue;
    EXPECT_EQ(Tint().GetColorArray(Engine::Shader::PropertyToID("_Colors")), expected);
    EXPECT_EQ(Tint().GetInt("_ColorsCount"), 3);

    Engine::Testing::LogCapture log;
    // One colour more than fits. The whole call is refused, not cut to 16: the array still begins
    // with red, green and blue, and the count stays 3.
    setter->SetValue(std::vector<Color>(17, Color::white));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "17 colours do not fit the material's array of 16"), 1)
        << log.Dump();
    EXPECT_EQ(Tint().GetColorArray(Engine::Shader::PropertyToID("_Colors")), expected)
        << "the material is left as it was";
    EXPECT_EQ(Tint().GetInt("_ColorsCount"), 3);
}

}  // namespace
}  // namespace CoreFramework::RenderingModule::ColorChangers
