/*
 * Plays short scripted step lists against the real game and raises two screens from code between
 * them. The world, the offscreen backend and the platform are joined first, then the run's start
 * conditions are applied, and only then is the first scene loaded. Each script continues in the
 * same world where the previous one stopped, so their order matters. The platform is detached
 * before the world and the backend go out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/PlaythroughStart.h"
#include "app/composition/ContentTypes.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Find.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/playthrough/PlaythroughRunner.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "parents/popups/ConnectionErrorPopup.h"
#include "parents/rate/RateUs.h"

namespace Curova {
namespace {

using Engine::Playthroughs::Playthrough;
using Engine::Playthroughs::PlaythroughRunner;

// The parents' screens that no offline playthrough reaches, raised from code in a real run from
// the first scene and drawn offscreen at curova's default size: the rate gate after a rating
// request, and the connection-error popup. Compared with their references
// (CUROVA_UPDATE_REFERENCE=1 rewrites them).
TEST(ParentsScreens, TheRateGateAndTheConnectionErrorPopupLookAsTheirReferences) {
    RegisterContentTypes(Engine::TypeRegistry::Instance());
    Engine::Testing::TempFolder data;
    Engine::Testing::TempFolder screenshots;
    Engine::Application::SetDataFolders(data / "data", data / "cache");
    Engine::SdlPlatform platform;
    ASSERT_TRUE(platform.isReady());
    {
        Engine::Testing::TestWorld world;
        const auto backend = Engine::SdlRenderBackend::CreateOffscreen(1280, 720);
        platform.Attach(world.world(), *backend);
        const auto settings = Engine::BuildSettings::Load();
        ASSERT_TRUE(settings.has_value());
        Engine::SortingLayer::LoadFromBuildSettings();
        // Must come before the scene loads, so that the first scene's code already finds the
        // network unreachable.
        const App::PlaythroughStart start(Engine::Playthroughs::PlaythroughGiven{});  // offline
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(settings->firstScene));
        PlaythroughRunner::Options options;
        options.screenshotFolder = screenshots.path();
        // The backend is captured by reference; it is declared before the options and so outlives
        // them.
        options.requestScreenshot = [&backend](const std::filesystem::path& file) { backend->RequestScreenshot(file); };
        options.compareReferences = true;
        const char* update = std::getenv("CUROVA_UPDATE_REFERENCE");
        // Only the exact value 1 turns rewriting on; unset, empty or "true" leaves the comparison
        // in force.
        options.updateReferences = update != nullptr && std::strcmp(update, "1") == 0;
        // Makes a new runner for each script, while the world and its scene carry over. A failed
        // script is reported without ending the test.
        auto play = [&](const char* steps) {
            const auto result = PlaythroughRunner(options).Run(Playthrough::Parse(steps, "ParentsScreensTest"));
            EXPECT_TRUE(result.passed) << result.message;
        };

        // Gets past Boot and lets the menu settle, since the objects used below are looked up in
        // the running scene.
        play(R"({"steps": [{"expect": {"scene": "Boot"}}, {"expect": {"scene": "Menu"}}, {"wait": 2.5}]})");
        ASSERT_NE(Rate::RateUs::Instance(), nullptr);
        Rate::RateUs::Instance()->ForceShowRate();
        play(R"({"steps": [
            {"expect": {"object": "RateCanvas/RateGate/Fade/Panel", "active": true}},
            {"name": "the rate gate", "wait": 1, "reference": "playthroughs/parents/rate-gate.png"},
            {"name": "close", "tap": "RateCanvas/RateGate/Fade/Panel/Close"},
            {"wait": 1},
            {"expect": {"object": "RateCanvas/RateGate/Fade/Panel", "active": false}}]})");

        auto* popup = Engine::FindFirstObjectOfType<Molarix::UI::ConnectionErrorPopup>();
        ASSERT_NE(popup, nullptr);
        // The returned task is not waited for here: the frames that show the popup are stepped by
        // the script that follows.
        popup->ShowAsync({}).Forget();
        play(R"({"steps": [
            {"name": "the connection-error popup", "wait": 1, "reference": "playthroughs/parents/connection-error.png"},
            {"name": "close", "tap": "Services/ServicesCanvas/ConnectionErrorPopup/Fade/Panel/Close"},
            {"wait": 1},
            {"expect": {"object": "Services/ServicesCanvas/ConnectionErrorPopup/Fade/Panel", "active": false}}]})");
        platform.Detach();
    }
    // Reset after the world is gone and while the temporary folders still exist.
    Engine::Application::SetDataFolders({}, {});
}

}  // namespace
}  // namespace Curova
