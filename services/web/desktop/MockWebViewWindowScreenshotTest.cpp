// The desktop window drawn by the SDL renderer offscreen and compared with the committed reference
// picture in testdata/ (CUROVA_UPDATE_REFERENCE=1 writes it anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/ReferenceImage.h"
#include "engine/testing/TestWorld.h"
#include "services/web/desktop/DesktopTypes.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewHelper.h"

namespace External::WV::Mock {
namespace {

// Used for both the drawing and the comparison, so a change here needs a new reference picture.
constexpr int kWidth = 960, kHeight = 540;

// Found from the path this source was compiled under, so the run does not depend on the working
// directory.
const std::filesystem::path kReferences = std::filesystem::path(__FILE__).parent_path() / "testdata";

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
    // Named before it is shown, so the label already holds the text in the first frame drawn.
    helper.SetPlacement("authButtonTap");
    Engine::Async::Task<> shown = helper.Show();
    world.StepSeconds(0.3f);
    // The picture must show the finished window, so the test stops here if showing is still under
    // way.
    ASSERT_TRUE(shown.IsCompleted());

    // The name is fixed: a mismatch leaves the picture in place to look at, and the next run
    // overwrites it.
    const std::filesystem::path actual = std::filesystem::temp_directory_path() / "curova-mock-web-view-window.png";
    ASSERT_TRUE(backend->SavePng(actual));
    EXPECT_TRUE(Engine::Testing::MatchesReferenceImage(actual, kReferences / "MockWebViewWindow.png", kWidth, kHeight));
    // The world and the backend were declared after the platform and are destroyed before it, so
    // it lets go of them first.
    platform.Detach();
}

}  // namespace
}  // namespace External::WV::Mock
