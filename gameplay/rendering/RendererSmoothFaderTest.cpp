/*
 * Runs the smooth fader in a loaded scene and steps the world's time to look at the alpha during
 * and after fades. Two recorder objects listen to the fader's events, so the notes tell which fade
 * finished and that a killed one did not. The cases are a fade replaced by another, one stopped
 * early, one with no distance to go, one on a material's colour, and a fader with nothing
 * configured.
 */
#include "gameplay/rendering/RendererSmoothFader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace RenderingModule::Faders {
namespace {

using Strings = std::vector<std::string>;

// A panel whose canvas group a fader drives through the canvas proxy over 1 s, between alpha 0.2
// and 0.8, with a linear default ease; the fader notes "in" and "out".
class RendererSmoothFaderTest : public Gameplay::Testing::SceneFixture {
protected:
    RendererSmoothFaderTest() {
        CoreFramework::RenderingModule::RegisterRenderingTypes(Engine::TypeRegistry::Instance());
        // The fader sets no ease of its own, so the default decides the curve. With a linear one
        // the alpha can be worked out: half a second of a fade-in gives 0.2 + 0.6 * 0.5 = 0.5.
        Engine::Tween::TweenEngine::Current().SetDefaultEase(Engine::Tween::Ease::Linear);
        _content.Write("fade.asset.json", R"({"$type": "RenderingModule.Faders.ScriptableObjects.FadeData",
            "_duration": 1, "_minValue": 0.2, "_maxValue": 0.8})");
    }

    // A fader of `channel` (a proxy record) on an object that also holds `extra` components.
    RendererSmoothFader& LoadFader(const std::string& channel, const std::string& extra) {
        // The panel comes last in the scene, so roots.back() finds it. extra and channel are
        // joined with commas and must each be a whole component record.
        const auto roots = Load(R"({"objects": [)" + RecorderObject("in") + "," + RecorderObject("out") + R"(,
            {"id": "panel", "name": "Panel", "components": [)" +
                                extra + "," + channel + R"(,
              {"type": "RenderingModule.Faders.RendererSmoothFader", "_alphaChannel": "#panel",
               "_fadeData": "fade.asset.json",
               "_fadedIn": [{"target": "#in/Tests.Framework.Recorder", "method": "Note"}],
               "_fadedOut": [{"target": "#out/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
        _panel = roots.back();
        return *_panel->GetComponent<RendererSmoothFader>();
    }
    RendererSmoothFader& LoadCanvasFader(float alpha) {
        RendererSmoothFader& fader = LoadFader(
            R"({"type": "RenderingModule.Faders.Proxies.CanvasAlphaChannelProxy", "_canvasGroup": "#panel"})",
            R"({"type": "Engine.UI.CanvasGroup", "alpha": )" + std::to_string(alpha) + "}");
        return fader;
    }
    // Needs a CanvasGroup on the panel, so it is for use after LoadCanvasFader.
    float Alpha() const { return _panel->GetComponent<Engine::UI::CanvasGroup>()->alpha(); }

    Engine::GameObject* _panel = nullptr;
};

TEST_F(RendererSmoothFaderTest, AFadeOutAfterAFadeInStartsWhereTheFadeInGotTo) {
    RendererSmoothFader& fader = LoadCanvasFader(0.2f);
    fader.FadeIn();
    _world.StepSeconds(0.5f);
    const float reached = Alpha();
    // The tolerance leaves room for time advancing in steps: at 0.6 per second, 0.02 is about 0.03
    // s of fading.
    EXPECT_NEAR(reached, 0.5f, 0.02f);

    fader.FadeOut();
    _world.Step();
    // Looked at after a single step, because a fade-out that started from the maximum would show
    // here as a jump to nearly 0.8.
    EXPECT_LE(Alpha(), reached) << "the fade-out goes down from where the fade-in stopped";
    _world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.2f);
    EXPECT_EQ(Notes(), Strings{"out"}) << "the killed fade-in raises nothing";
}

TEST_F(RendererSmoothFaderTest, EndFadeLeavesTheAlphaWhereItIs) {
    RendererSmoothFader& fader = LoadCanvasFader(0.8f);
    fader.FadeOut();
    // A quarter of the way, the alpha is near 0.8 - 0.6 * 0.25 = 0.65, well short of the end at
    // 0.2.
    _world.StepSeconds(0.25f);
    fader.EndFade();
    const float stopped = Alpha();
    // Longer than a whole fade, so a tween still running would have moved the alpha and left a
    // note.
    _world.StepSeconds(2.f);
    EXPECT_FLOAT_EQ(Alpha(), stopped);
    EXPECT_GT(stopped, 0.2f);
    EXPECT_TRUE(Notes().empty());
    fader.EndFade();  // again, and on an ended tween: harmless
}

TEST_F(RendererSmoothFaderTest, AFadeToWhereItIsStillTakesItsWholeDuration) {
    RendererSmoothFader& fader = LoadCanvasFader(0.8f);
    // Starts at the maximum, so the tween goes from 0.8 to 0.8. Its time still has to pass: no
    // note by 0.9 s, one by 1.1 s.
    fader.FadeIn();
    _world.StepSeconds(0.9f);
    EXPECT_TRUE(Notes().empty());
    _world.StepSeconds(0.2f);
    EXPECT_EQ(Notes(), Strings{"in"});
}

TEST_F(RendererSmoothFaderTest, TheMaterialProxyFadesOnlyTheAlphaOfItsColour) {
    _content.Write(
        "tint.asset.json",
        R"({"$type": "Engine.Material", "colors": [{"name": "_Tint", "value": [0.1, 0.3, 0.5, 0.8]}]})");
    RendererSmoothFader& fader =
        LoadFader(R"({"type": "CoreFramework.RenderingModule.Faders.Proxies.MaterialAlphaChannelProxy",
          "_material": "tint.asset.json", "_fieldName": "_Tint"})",
                  R"({"type": "Engine.UI.CanvasGroup"})");
    fader.FadeOut();
    _world.StepSeconds(1.1f);
    std::string error;
    // The check counts on Load giving the very material the proxy writes to; one read anew from
    // the file would still have alpha 0.8.
    auto* material = static_cast<Engine::Material*>(
        Engine::Assets::Current().Load("tint.asset.json", typeid(Engine::Material), error));
    ASSERT_NE(material, nullptr) << error;
    EXPECT_EQ(material->GetColor("_Tint"), Engine::Color(0.1f, 0.3f, 0.5f, 0.2f));
    EXPECT_EQ(Notes(), Strings{"out"});
}

TEST_F(RendererSmoothFaderTest, AFaderWithoutAChannelReportsIt) {
    // Created bare, this fader has neither data nor channel. FadeIn looks at the data first and
    // goes no further, so that is the error counted.
    auto* fader = Engine::GameObject::Create("Fader")->AddComponent<RendererSmoothFader>();
    Engine::Testing::LogCapture log;
    fader->FadeIn();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[RendererSmoothFader] No fade data"), 1) << log.Dump();
}

}  // namespace
}  // namespace RenderingModule::Faders
