/*
 * Runs the game's playthroughs one after another, building the whole setup anew for each: data
 * folders, platform, world, backend, start conditions and first scene, in that order. The loop
 * body owns all of it, so nothing stored by one playthrough is left for the next. The results are
 * checked for passing and for the number of screenshots taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/PlaythroughStart.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/playthrough/PlaythroughRunner.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "app/composition/ContentTypes.h"

namespace Curova {
namespace {

using Engine::Playthroughs::Playthrough;
using Engine::Playthroughs::PlaythroughRunner;

// Every playthrough of the game, each in a fresh run from the first scene with what it is given,
// drawn offscreen like `curova --headless --play NAME`, its screenshots compared with their references
// (CUROVA_UPDATE_REFERENCE=1 rewrites them). References are pictures at curova's default size,
// 1280x720; a playthrough without any runs at a quarter of that, which is faster.
TEST(Playthroughs, EveryPlaythroughPasses) {
    RegisterContentTypes(Engine::TypeRegistry::Instance());
    const std::vector<std::string> names = Playthrough::List();
    // Two known names must be in the list; otherwise an empty list would let the loop below pass
    // without playing anything.
    EXPECT_NE(std::find(names.begin(), names.end(), "boot-to-dog"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "every-activity"), names.end());
    const char* update = std::getenv("CUROVA_UPDATE_REFERENCE");
    for (const std::string& name : names) {
        // Adds the playthrough's name to the failures reported in this iteration.
        SCOPED_TRACE(name);
        const Playthrough playthrough = Playthrough::Load(name);
        // One step with a reference picture is enough to need the full size, because the picture
        // can only match a drawing of the same dimensions. Without one, 640x360 has half of each
        // side and so a quarter of the pixels.
        const bool hasReferences = std::any_of(playthrough.steps.begin(), playthrough.steps.end(),
                                               [](const auto& step) { return !step.reference.empty(); });
        Engine::Testing::TempFolder data;
        Engine::Testing::TempFolder screenshots;
        Engine::Application::SetDataFolders(data / "data", data / "cache");
        Engine::SdlPlatform platform;
        ASSERT_TRUE(platform.isReady());
        {
            Engine::Testing::TestWorld world;
            const auto backend = hasReferences ? Engine::SdlRenderBackend::CreateOffscreen(1280, 720)
                                               : Engine::SdlRenderBackend::CreateOffscreen(640, 360);
            platform.Attach(world.world(), *backend);
            const auto settings = Engine::BuildSettings::Load();
            ASSERT_TRUE(settings.has_value());
            Engine::SortingLayer::LoadFromBuildSettings();
            // Applied before the first scene loads, so that its code already sees the given
            // preferences, seed and connection. It stays in scope until the run ends, which keeps
            // the probe responder answering.
            const App::PlaythroughStart start(playthrough.given);
            ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(settings->firstScene));

            PlaythroughRunner::Options options;
            options.screenshotFolder = screenshots.path();
            options.requestScreenshot = [&backend](const std::filesystem::path& file) {
                backend->RequestScreenshot(file);
            };
            options.compareReferences = true;
            options.updateReferences = update != nullptr && std::strcmp(update, "1") == 0;
            const auto result = PlaythroughRunner(options).Run(playthrough);
            EXPECT_TRUE(result.passed) << result.message;
            // Steps without a reference count too: a playthrough of 12 steps must yield 12
            // screenshots.
            EXPECT_EQ(result.screenshots.size(), playthrough.steps.size())
                << "one screenshot a step";
            // Detached while the world and the backend it was attached to still exist.
            platform.Detach();
        }
        Engine::Application::SetDataFolders({}, {});
    }
}

}  // namespace
}  // namespace Curova
