// The desktop window drawn by the SDL renderer offscreen and compared with the committed reference
// picture in testdata/. CUROVA_UPDATE_REFERENCE=1 writes it anew after a deliberate change of the look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ImageDifference.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "services/web/desktop/DesktopTypes.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewHelper.h"

namespace External::WV::Mock {
namespace {

constexpr int kWidth = 960, kHeight = 540;

const std::filesystem::path kReferences = std::filesystem::path(__FILE__).parent_path() / "testdata";

std::unique_ptr<Engine::Texture2D> ReadPicture(const std::filesystem::path& file) {
    const auto bytes = Engine::FileSystem::ReadBytes(file);
    if (!bytes) return nullptr;
    std::string error;
    return Engine::ImageConversion::Decode(*bytes, error);
}

TEST(MockWebViewWindowScreenshot, TheWindowNamesThePlacementAboveTheGame) {
    Engine::SdlPlatform platform;
    ASSERT_TRUE(platform.isReady());
    Engine::Testing::TestWorld world;
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(backend, nullptr);
    platform.Attach(world.world(), *backend);
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>();

    RegisterDesktopTypes(Engine::TypeRegistry::Instance());
    MockWebViewHelper helper(*Engine::Assets::Current().Load<MockWebViewConfig>(MockWebViewConfig::kPath));
    helper.CreateWebView();
    helper.SetPlacement("authButtonTap");
    Engine::Async::Task<> shown = helper.Show();
    world.StepSeconds(0.3f);
    ASSERT_TRUE(shown.IsCompleted());

    const std::filesystem::path actual = std::filesystem::temp_directory_path() / "curova-mock-web-view-window.png";
    ASSERT_TRUE(backend->SavePng(actual));
    const std::filesystem::path reference = kReferences / "MockWebViewWindow.png";
    if (const char* update = std::getenv("CUROVA_UPDATE_REFERENCE"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(kReferences);
        std::filesystem::copy_file(actual, reference, std::filesystem::copy_options::overwrite_existing);
    }
    const auto drawn = ReadPicture(actual);
    const auto expected = ReadPicture(reference);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(expected, nullptr) << "no reference " << reference << " (CUROVA_UPDATE_REFERENCE=1 writes it)";
    ASSERT_EQ(expected->width(), kWidth);
    ASSERT_EQ(expected->height(), kHeight);
    const auto difference = Engine::ImageDifference::Between(drawn->GetRawTextureData(), expected->GetRawTextureData());
    EXPECT_TRUE(difference.IsWithinTolerance()) << difference.differingPixels << " pixels far from " << reference
                                                << ", mean difference " << difference.meanDifference << "; this frame is at "
                                                << actual;
    platform.Detach();
}

}  // namespace
}  // namespace External::WV::Mock
