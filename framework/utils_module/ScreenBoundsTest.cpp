/*
 * Checks the two screen-to-world helpers against a camera placed in a fresh test world. Each test
 * creates the world first, then the camera, and only then uses the helper, because both helpers
 * take whatever main camera exists when they look.
 */
#include "framework/utils_module/ScreenBounds.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"
#include "framework/utils_module/ScreenToWorldPointTransferer.h"

namespace Quen::CoreFramework::UtilsModule {
namespace {

Engine::Camera& MakeMainCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    return *object->AddComponent<Engine::Camera>();
}

// The half extents are measured once per process, so this one test owns ScreenBounds.
TEST(ScreenBounds, CentreFollowsTheCameraWhileExtentsStayAsFirstMeasured) {
    Engine::Testing::TestWorld world;
    Engine::Camera& camera = MakeMainCamera();
    const Engine::Bounds first = Screens::ScreenBounds::GetScreenBounds();
    EXPECT_NEAR(first.extents.y, 5.f, 1e-4f);
    // Half the width is half the height times the aspect ratio: 5 * 1920 / 1080 is about 8.89.
    EXPECT_NEAR(first.extents.x, 5.f * 1920.f / 1080.f, 1e-4f);
    EXPECT_EQ(first.extents.z, 0.f);
    EXPECT_EQ(first.center, Engine::Vector3(0, 0, -10));

    // Position, camera size and screen all change, so a second measurement could not give the old
    // extents; only the centre may differ.
    camera.transform().SetPosition({2, 0, -10});
    camera.SetOrthographicSize(10);
    Engine::Screen::SetSize(800, 800);
    const Engine::Bounds moved = Screens::ScreenBounds::GetScreenBounds();
    EXPECT_EQ(moved.center, Engine::Vector3(2, 0, -10));
    EXPECT_EQ(moved.extents, first.extents);
}

TEST(ScreenToWorldPointTransferer, ConvertsThroughTheCameraOfItsWake) {
    Engine::Testing::TestWorld world;
    MakeMainCamera();
    // Created after the camera, since the component stores the main camera when it wakes.
    auto* transferer =
        Engine::GameObject::Create("Transferer")->AddComponent<Transferers::ScreenToWorldPointTransferer>();
    // On a 1920 by 1080 screen this pixel is the middle, so it maps to the camera's own x and y;
    // the far corner below lies one half extent away on both axes.
    EXPECT_EQ(transferer->Transfer({960, 540}), Engine::Vector2(0, 0));
    EXPECT_EQ(transferer->Transfer({1920, 1080}), Engine::Vector2(5.f * 1920.f / 1080.f, 5));
}

}  // namespace
}  // namespace Quen::CoreFramework::UtilsModule
