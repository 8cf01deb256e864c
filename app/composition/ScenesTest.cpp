/*
 * Loads the scenes named in the build settings and checks them as a player would meet them: a
 * camera, an event system, the shell objects, and touch targets that are large enough. The helpers
 * find the active objects, decide which of them take pointers and measure their reach on the
 * screen. The fixture reads the build settings once per test, and its Enter method starts in the
 * first scene before moving to the one under test. A second test compares the menu's links with
 * the list of activities and looks for a way back from each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/camera/Camera.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "app/composition/ContentTypes.h"
#include "game/shell/ActivitySceneLoader.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MenuSceneLoader.h"
#include "game/shell/RoundTransition.h"
#include "game/shell/SceneInitializer.h"

namespace Curova {
namespace {

// Whether a component receives taps or drags from the event system.
bool ReceivesPointers(const Engine::Component& component) {
    using namespace Engine::EventSystems;
    // Asks by interface, so a new component type is covered without being named here. One handler
    // of the six is enough; a component with other pointer interfaces only is not counted.
    return dynamic_cast<const IPointerClickHandler*>(&component) != nullptr ||
           dynamic_cast<const IPointerDownHandler*>(&component) != nullptr ||
           dynamic_cast<const IPointerUpHandler*>(&component) != nullptr ||
           dynamic_cast<const IBeginDragHandler*>(&component) != nullptr ||
           dynamic_cast<const IDragHandler*>(&component) != nullptr ||
           dynamic_cast<const IEndDragHandler*>(&component) != nullptr;
}

// The smaller side, in screen pixels, of where a touch reaches the object: its rectangle under a
// canvas, else its 2D collider through the main camera; nullopt when it has neither.
std::optional<float> TouchSideInPixels(const Engine::GameObject& object) {
    // The canvas is tested as well as the rectangle: a RectTransform outside a canvas falls
    // through to the collider branch.
    if (auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.transform());
        rect != nullptr && Engine::UI::Canvas::RootCanvasOf(*rect) != nullptr) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their differences are the width and the
        // height. For corners (100, 200) and (400, 320) the sides are 300 and 120, and the result
        // is 120. The absolute values keep a mirrored rectangle from giving a negative side.
        return std::min(std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y));
    }
    const auto* collider = object.GetComponent<Engine::Physics2D::Collider2D>();
    const Engine::Camera* camera = Engine::Camera::main();
    if (collider == nullptr || camera == nullptr) return std::nullopt;
    const Engine::Bounds bounds = collider->bounds();
    // Both corners of the collider's bounds go through the camera, because world units say nothing
    // about pixels until its zoom is applied. The bounds are an axis-aligned box, so a rotated
    // collider is measured by the box around it.
    const Engine::Vector3 low = camera->WorldToScreenPoint(bounds.min());
    const Engine::Vector3 high = camera->WorldToScreenPoint(bounds.max());
    return std::min(std::abs(high.x - low.x), std::abs(high.y - low.y));
}

// Walks down from each root of the active scene. Every object has one transform, so collecting
// transforms lists an object once.
std::vector<Engine::GameObject*> ActiveObjects() {
    std::vector<Engine::GameObject*> objects;
    for (Engine::GameObject* root : Engine::World::Current().activeScene().GetRootGameObjects()) {
        for (Engine::Transform* transform : root->GetComponentsInChildren<Engine::Transform>()) {
            objects.push_back(&transform->gameObject());
        }
    }
    return objects;
}

// Each scene of build.json in a run of its own that began with the first scene, on the test
// world's 1920x1080 screen.
class ScenesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use _settings
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(_platform.isReady());
        Engine::Application::SetDataFolders(_data.path(), {});
        RegisterContentTypes(Engine::TypeRegistry::Instance());
        const auto settings = Engine::BuildSettings::Load();
        ASSERT_TRUE(settings.has_value());
        _settings = *settings;
    }
    void TearDown() override { Engine::Application::SetDataFolders({}, {}); }

    // Starts a run in the first scene, then enters `scene` and lets it settle.
    void Enter(Engine::Testing::TestWorld& world, const std::string& scene) {
        // The sorting layers are loaded before any scene. The single step gives the first scene a
        // frame to start its objects before it is replaced, and the 1.2 seconds let the entered
        // scene's opening play out before anything is measured.
        Engine::SortingLayer::LoadFromBuildSettings();
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(_settings.firstScene));
        world.Step();
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(scene));
        world.StepSeconds(1.2f);
    }

    std::vector<std::string> AllScenes() const {
        std::vector<std::string> scenes = {_settings.firstScene, _settings.menuScene};
        scenes.insert(scenes.end(), _settings.activityScenes.begin(), _settings.activityScenes.end());
        return scenes;
    }

    Engine::SdlPlatform _platform;  // decodes the pictures
    Engine::Testing::TempFolder _data;
    Engine::BuildSettings _settings;
};

TEST_F(ScenesTest, EverySceneLoadsWithItsShellAndChildSizedTouchTargets) {
    // Pins the number of activities, so adding or removing one in the build settings means
    // changing this number too.
    ASSERT_EQ(_settings.activityScenes.size(), 9u);
    for (const std::string& scene : AllScenes()) {
        SCOPED_TRACE(scene);
        // Declared before the world, so it also outlives it. Each scene has a log of its own,
        // which ties a failure to the scene that caused it.
        Engine::Testing::LogCapture log;
        Engine::Testing::TestWorld world;
        Enter(world, scene);
        if (scene == _settings.firstScene) continue;  // it has already given way to the menu
        EXPECT_EQ(Engine::World::Current().activeScene().name(), scene);
        EXPECT_NE(Engine::Camera::main(), nullptr);
        // The menu's scroll-in switches input off for a moment.
        EXPECT_NE(Engine::FindFirstObjectOfType<Engine::EventSystems::EventSystem>(true), nullptr);
        EXPECT_EQ(Engine::FindObjectsOfType<Menu::SceneInitializer>(true).size(), 1u);
        EXPECT_NE(Engine::FindFirstObjectOfType<Menu::LoadingScreen>(), nullptr);
        EXPECT_NE(Engine::FindFirstObjectOfType<Transitions::RoundTransition>(), nullptr);

        // On the 1080 pixel high test screen this is 180 pixels, and the smaller side of each
        // target is held against it.
        const float smallest = static_cast<float>(Engine::Screen::height()) / 6;
        int targets = 0;
        for (Engine::GameObject* object : ActiveObjects()) {
            const auto& components = object->components();
            if (!std::any_of(components.begin(), components.end(),
                             [](const auto& component) { return ReceivesPointers(*component); })) {
                continue;
            }
            // Counted so that a scene with no targets at all fails below instead of passing with
            // nothing measured.
            ++targets;
            const auto side = TouchSideInPixels(*object);
            ASSERT_TRUE(side.has_value())
                << object->name() << " takes touches but has no collider or rectangle";
            EXPECT_GE(*side, smallest) << object->name() << " is too small for a child's finger";
        }
        EXPECT_GT(targets, 0) << "something to tap";
        EXPECT_EQ(log.failureCount(), 0) << log.Dump();
    }
}

TEST_F(ScenesTest, TheMenuLeadsToEveryActivityAndEveryActivityBack) {
    Engine::Testing::TestWorld world;
    Enter(world, _settings.menuScene);
    std::vector<std::string> reached;
    // Items far from the centre of the carousel are switched off.
    for (const auto* loader : Engine::FindObjectsOfType<Menu::ActivitySceneLoader>(true)) {
        reached.push_back(loader->activityScene());
    }
    // Both lists are sorted because the order of the loaders in the menu does not matter.
    // Duplicates stay in, so two items leading to one activity fail just as a missing one does.
    std::vector<std::string> activities = _settings.activityScenes;
    std::sort(reached.begin(), reached.end());
    std::sort(activities.begin(), activities.end());
    EXPECT_EQ(reached, activities);

    for (const std::string& activity : _settings.activityScenes) {
        SCOPED_TRACE(activity);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(activity));
        world.Step();
        // Inactive objects are not asked for here, unlike in the menu search above: the way back
        // has to be there from the start.
        EXPECT_EQ(Engine::FindObjectsOfType<Menu::MenuSceneLoader>().size(), 1u) << "one way back";
    }
}

}  // namespace
}  // namespace Curova
