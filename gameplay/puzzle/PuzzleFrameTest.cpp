// The strips puzzle assembled by dragging, drawn by the SDL renderer offscreen and compared with
// the committed reference testdata/assembled.png. CUROVA_UPDATE_REFERENCE=1 writes it anew after a
// deliberate change of the look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/FileSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ImageDifference.h"
#include "engine/render/Texture2D.h"
#include "gameplay/puzzle/Detail/PuzzleTestScene.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

constexpr int kWidth = 640, kHeight = 360;

// Taken from the path of this source file, so an update writes the picture into the source tree.
const std::filesystem::path kReference = std::filesystem::path(__FILE__).parent_path() / "testdata" / "assembled.png";

// Gives null when the file cannot be read; the decoder's error text is not passed on.
std::unique_ptr<Engine::Texture2D> ReadPicture(const std::filesystem::path& file) {
    const auto bytes = Engine::FileSystem::ReadBytes(file);
    if (!bytes) return nullptr;
    std::string error;
    return Engine::ImageConversion::Decode(*bytes, error);
}

using PuzzleFrameTest = Detail::PuzzleTestScene;

TEST_F(PuzzleFrameTest, TheAssembledPuzzleShowsThePicture) {
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(backend, nullptr);
    // The backend is attached before play starts, so the steps that follow can draw into it.
    platform.Attach(_world.world(), *backend);
    Play({"strips"});
    // Character 5 is the digit of the name, so "Piece2" is dragged to "Cell2".
    for (const char* piece : {"Piece1", "Piece2", "Piece3"}) DragPiece(piece, PositionOf(std::string("Cell") + piece[5]));
    // The frame is worth comparing only once the last drop has completed the puzzle.
    ASSERT_EQ(Notes().back(), "log queue completed");
    // A size of 1.5 shows 3 units of height, so the picture takes 2.25 / 3 of it, 270 of 360 rows.
    Engine::Camera::main()->SetOrthographicSize(1.5f);  // the picture's 2.25 units fill most of the height
    // One more step draws the frame with the new camera size before it is saved.
    _world.Step();

    const std::filesystem::path actual = std::filesystem::temp_directory_path() / "curova-puzzle-assembled.png";
    ASSERT_TRUE(backend->SavePng(actual));
    // Only the exact value 1 updates. The copy comes before the reference is read, so an updating
    // run compares the frame with itself.
    if (const char* update = std::getenv("CUROVA_UPDATE_REFERENCE"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(kReference.parent_path());
        std::filesystem::copy_file(actual, kReference, std::filesystem::copy_options::overwrite_existing);
    }
    const auto drawn = ReadPicture(actual);
    const auto expected = ReadPicture(kReference);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(expected, nullptr) << "no reference " << kReference << " (CUROVA_UPDATE_REFERENCE=1 writes it)";
    // Raw pixel data carries no dimensions, so the size is checked before the buffers are
    // compared.
    ASSERT_EQ(expected->width(), kWidth);
    ASSERT_EQ(expected->height(), kHeight);
    const auto difference = Engine::ImageDifference::Between(drawn->GetRawTextureData(), expected->GetRawTextureData());
    EXPECT_TRUE(difference.IsWithinTolerance()) << difference.differingPixels << " pixels far from " << kReference
                                                << ", mean difference " << difference.meanDifference << "; this frame is at "
                                                << actual;
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
    // The backend is local to this test, so the platform lets go of it while it still exists.
    platform.Detach();
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
