/*
 * Runs the texture loader on a real picture, an empty path, a text file with a picture's name and
 * a missing file, stepping the world by hand until the task ends.
 */
#include "utils/storage/LoadTextureFromCache.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Utils::Storage {
namespace {

using Engine::Testing::LogCapture;

// The loader waits for a frame, so the world has to be stepped before the result can be taken.
// Three steps are the limit; a task still pending then fails the expectation.
Engine::Texture2D* Load(Engine::Testing::TestWorld& world, std::string path) {
    auto task = LoadTextureFromCache::GetTextureByPath(std::move(path));
    for (int i = 0; i < 3 && !task.IsCompleted(); ++i) world.Step();
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

TEST(LoadTextureFromCache, LoadsAPictureFileAndRefusesWhatIsNotOne) {
    Engine::SdlPlatform platform;  // installs the image decoder
    Engine::Testing::TestWorld world;
    Engine::Testing::TempFolder folder;

    // A 3x2 picture whose top-right pixel is red (texture rows count from the bottom).
    const std::string picture = (std::filesystem::path(__FILE__).parent_path() / "testdata" / "picture.png").string();
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(folder / "broken.png", "not a picture"));

    Engine::Texture2D* loaded = Load(world, picture);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    // Columns count from 0 as well, so in a 3x2 picture the top-right pixel is x = 2, y = 1.
    EXPECT_EQ(loaded->GetPixel(2, 1), Engine::Color::red);

    // Created after the good load, so the counts cover the refused loads: one warning, and one
    // error each for the broken and the missing file.
    LogCapture log;
    EXPECT_EQ(Load(world, ""), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "empty load path"), 1);
    EXPECT_EQ(Load(world, (folder / "broken.png").string()), nullptr);
    EXPECT_EQ(Load(world, (folder / "missing.png").string()), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2) << log.Dump();
}

}  // namespace
}  // namespace Utils::Storage
