/*
 * Places the filter's object at points around the view of a camera at the origin and checks on
 * which side of the limit each one falls.
 */
#include "framework/filters/OutOfCameraBoundsFilter.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace CoreFramework::FiltersModule {
namespace {

TEST(OutOfCameraBoundsFilter, PermitsWhileTheRadiusSquareTouchesTheView) {
    Engine::Testing::TestWorld world;
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>();
    // The half height of 5 times the 1920:1080 aspect gives a half width of about 8.89. The test
    // sets neither the camera's size nor the screen's, so these numbers rest on the defaults.
    const float right = 5.f * 1920.f / 1080.f, top = 5.f;  // half extents of the view

    struct Case {
        const char* name;
        Engine::Vector3 position;
        bool permitted;
    } cases[] = {
        {"centre", {0, 0, 0}, true},
        {"0.9 beyond the right edge", {right + 0.9f, 0, 0}, true},
        {"1.1 beyond the right edge", {right + 1.1f, 0, 0}, false},
        {"0.9 below the bottom edge", {0, -top - 0.9f, 0}, true},
        {"1.1 above the top edge", {0, top + 1.1f, 0}, false},
        {"1.1 beyond the left edge", {-right - 1.1f, 0, 0}, false},
    };
    // The radius keeps its default of 1, which is why offsets of 0.9 and 1.1 beyond an edge fall
    // on either side of the limit.
    auto* filter = Engine::GameObject::Create("Filter")->AddComponent<OutOfCameraBoundsFilter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filter->transform().SetPosition(c.position);
        EXPECT_EQ(filter->IsPermitted(), c.permitted);
    }
}

}  // namespace
}  // namespace CoreFramework::FiltersModule
