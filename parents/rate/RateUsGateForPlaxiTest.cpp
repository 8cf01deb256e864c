/*
 * Plays one show and one close tap of the gate in a small scene and compares the banner calls they
 * cause. The request goes from ForceShowRate through the controller's event to the gate, and the
 * gate's calls end up as text in the recording proxy. The types have to be registered before the
 * scene is loaded, and the proxy has to be the current instance before the gate is shown.
 */
#include "parents/rate/RateUsGateForPlaxi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UITypes.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IPlaxiProxy.h"
#include "parents/rate/RateTypes.h"
#include "parents/rate/RateUs.h"

namespace Runtime::Plaxi {
namespace {

// The scenes' placement proxy, writing down the banner calls.
class RecordingProxy : public Engine::Behaviour, public Curova::Shell::IPlaxiProxy {
public:
    static void Reflect(Engine::TypeBuilder<RecordingProxy>& t) { t.Base<Curova::Shell::IPlaxiProxy>(); }
    Engine::Async::Task<> ShowCustomPlacementAsync(std::string, Engine::Async::CancellationToken, std::string) override {
        return {};
    }
    // Each call is kept as text with its argument, so comparing the whole list checks order,
    // values and the absence of further calls, HideBanner among them.
    void SetNonBannerArea(bool inArea) override { calls.push_back(std::string("SetNonBannerArea(") + Flag(inArea) + ")"); }
    void HideBanner(bool hide) override { calls.push_back(std::string("HideBanner(") + Flag(hide) + ")"); }
    void BlockBanner(bool block) override { calls.push_back(std::string("BlockBanner(") + Flag(block) + ")"); }
    static const char* Flag(bool value) { return value ? "true" : "false"; }

    std::vector<std::string> calls;
};

// The gate's panel in the middle of the screen with a close button in its top right corner.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"name": "Rate", "components": [{"type": "Curova.Rate.StandartRateUs"}, {"type": "Test.RecordingProxy"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
   "children": [
    {"name": "Gate", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Runtime.Plaxi.RateUsGateForPlaxi", "_fadeGroup": "#fade/Engine.UI.CanvasGroup",
       "_parentalGatePanel": "#panel", "_closeButtons": ["#close/Engine.UI.Button"]}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Engine.UI.CanvasGroup"}, {"type": "Engine.UI.Image"}],
       "children": [
        {"id": "panel", "name": "Panel", "rect": {"sizeDelta": [1000, 700]}, "components": [{"type": "Engine.UI.Image"}],
         "children": [
          {"id": "close", "name": "Close", "rect": {"sizeDelta": [140, 140], "anchoredPosition": [420, 270]},
           "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]}]}]})";

TEST(RateUsGateForPlaxi, KeepsTheBannerAwayExactlyWhileTheGateIsShown) {
    Engine::Testing::TempFolder data, content;
    Engine::Testing::TestWorld world;
    Engine::RecordingUrlOpener::Install();
    // The preferences lie in this test's own folder, so rating markers stored by other tests do
    // not reach it.
    Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(data / "PlayerPrefs.json"));
    std::filesystem::create_directories(content / "settings");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the content root is set.
    std::ofstream(content / "settings/RateConfiguration.asset.json")
        << R"({"$type": "Curova.Rate.RateConfiguration", "_rateUrlIOS": "https://store.test/curova"})";
    Engine::Assets::SetContentRoot(content.path());
    Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
    Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
    Curova::Rate::RegisterRateTypes(Engine::TypeRegistry::Instance());
    Engine::TypeRegistry::Instance().Register<RecordingProxy>("Test.RecordingProxy");
    // CreateTask draws its sum and answers from this generator; the fixed seed makes the run
    // repeatable, though no check depends on the numbers.
    Engine::Random::InitState(40);
    const auto roots = world.LoadObjects(kScene);
    // Index 1 is the object "Rate", the second in the scene's list.
    auto* proxy = roots.at(1)->GetComponent<RecordingProxy>();
    Curova::Shell::CurrentInstance<Curova::Shell::IPlaxiProxy>::Set(*proxy);
    world.Step();

    // This request checks no condition, so no runs or mini-game entries have to be set up first.
    Curova::Rate::RateUs::Instance()->ForceShowRate();
    world.StepSeconds(1.f);
    EXPECT_EQ(proxy->calls, (std::vector<std::string>{"BlockBanner(true)", "SetNonBannerArea(true)"}));

    // The middle (960, 540) plus the button's offset (420, 270) gives (1380, 810). The button
    // reaches 420 + 70 = 490 to the right and 270 + 70 = 340 up, just inside the panel's half size
    // of 500 by 350.
    const Engine::Vector2 close{960.f + 420.f, 540.f + 270.f};
    Engine::InputInjector::BeginTouch(1, close);
    // A frame between touch down and touch up lets the input system see the press before the
    // release.
    world.Step();
    Engine::InputInjector::EndTouch(1, close);
    world.StepSeconds(1.f);
    // Exactly one hide is expected: the scene has no answer buttons, so the rate flow keeps
    // waiting and does not add a hide of its own to the close tap's.
    EXPECT_EQ(proxy->calls, (std::vector<std::string>{"BlockBanner(true)", "SetNonBannerArea(true)", "BlockBanner(false)",
                                                      "SetNonBannerArea(false)"}));
    // The content root is set through a static call and points into a folder owned by this test,
    // so it is cleared before that folder's object goes out of scope.
    Engine::Assets::SetContentRoot({});
}

}  // namespace
}  // namespace Runtime::Plaxi
