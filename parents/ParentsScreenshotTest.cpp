// The parents' area panels drawn by the SDL renderer offscreen, as the game shows them, and
// compared with the committed pictures in testdata/ (CUROVA_UPDATE_REFERENCE=1 writes them anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/platform/Application.h"
#include "engine/testing/ReferenceImage.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "parents/ParentsTypes.h"
#include "parents/screens/BaseScreen.h"

namespace Parents {
namespace {

// Exactly half the canvas's 1920 x 1080 reference in both directions, so the scaler's factor is
// 0.5 whatever its width or height weighting: a panel 400 units wide is drawn 200 pixels wide.
constexpr int kWidth = 960, kHeight = 540;
// Built from this source file's path as compiled, so the references are read from the source tree
// and not from the build folder.
const std::filesystem::path kReferences = std::filesystem::path(__FILE__).parent_path() / "testdata";

// A canvas scaled from 1920 by 1080 over the menu's sky colour, with one prefab of the parents'
// area in it.
class ParentsScreenshotTest : public ::testing::Test {
protected:
    ParentsScreenshotTest() {
        // Comes before any prefab loads, so saved settings go to this fixture's temporary folder.
        // GoogleTest makes a new fixture for each test, so one test's choices do not reach the
        // next picture.
        Engine::Application::SetDataFolders(_data / "data", _data / "cache");
        platform.Attach(world.world(), *backend);
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::UI::RegisterUITypes(registry);
        Engine::EventSystems::RegisterInputTypes(registry);
        Engine::Text::RegisterTextTypes(registry);
        RegisterParentsTypes(registry);
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>()->SetBackgroundColor({0.55f, 0.8f, 0.95f, 1});
        // The canvas's transform is kept as the parent for Place, which puts each prefab under the
        // scaler.
        _canvas = &world.LoadObjects(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [
            {"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"},
            {"type": "Engine.UI.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
             "matchWidthOrHeight": 0.5}]}]})").at(0)->transform();
    }
    ~ParentsScreenshotTest() override {
        // Members are destroyed in reverse order, the backend before the world and the platform,
        // so the platform lets go of both while they still exist.
        platform.Detach();
        // The folders are application-wide and would otherwise go on naming a temporary folder
        // that belongs to this fixture.
        Engine::Application::SetDataFolders({}, {});
    }

    // Loads a prefab file under the canvas and returns its first root object; at(0) throws if the
    // load yields none.
    Engine::GameObject& Place(const std::string& prefab) {
        std::ifstream file(Engine::Assets::ContentRoot() / prefab);
        Engine::ObjectLoader::Options options;
        options.source = prefab;
        options.parent = _canvas;
        return *Engine::ObjectLoader::Load(Engine::Json::parse(file), options).at(0);
    }
    void Show(Engine::GameObject& screen) {
        // The task is started and not awaited, so the test must step the world afterwards for the
        // screen to finish appearing. The object needs a BaseScreen component on itself.
        screen.GetComponent<Molarix::UI::BaseScreen>()->ShowAsync(_tokens.token()).Forget();
    }
    ::testing::AssertionResult Matches(const std::string& name) {
        const std::filesystem::path actual = std::filesystem::temp_directory_path() / ("curova-parents-" + name);
        // A failed save ends the check here; the fixed file name could otherwise leave a picture
        // from an earlier run to be compared.
        if (!backend->SavePng(actual)) return ::testing::AssertionFailure() << "cannot save " << actual;
        return Engine::Testing::MatchesReferenceImage(actual, kReferences / name, kWidth, kHeight);
    }

    Engine::Testing::TempFolder _data;
    Engine::SdlPlatform platform;
    Engine::Testing::TestWorld world;
    std::unique_ptr<Engine::SdlRenderBackend> backend = Engine::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    Engine::Transform* _canvas = nullptr;
    Engine::Async::CancellationTokenSource _tokens;
};

TEST_F(ParentsScreenshotTest, TheGateAsksASumWithFourAnswers) {
    // Seeded before the gate is loaded and shown, so the random sum and answers come out the same
    // as in the reference picture.
    Engine::Random::InitState(4);
    Show(Place("prefabs/parents/ParentGate.prefab.json"));
    // Capturing after a fixed stretch of stepped time puts the panel at the same point of its
    // appearance on each run.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Matches("ParentGate.png"));
}

TEST_F(ParentsScreenshotTest, TheChooserMarksTheCurrentOfNineLanguages) {
    Show(Place("prefabs/parents/LanguageChooser.prefab.json"));
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Matches("LanguageChooser.png"));
}

TEST_F(ParentsScreenshotTest, TheFirstLaunchAlertOffersBothDocumentsAndTheAccept) {
    // Unlike the other two panels, the alert is placed without a call to Show; loading it and
    // stepping the world is enough for this picture.
    Place("prefabs/parents/PrivacyAlert.prefab.json");
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Matches("PrivacyAlert.png"));
}

}  // namespace
}  // namespace Parents
