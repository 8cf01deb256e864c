/*
 * Loads a small menu from JSON and follows the slide-in through two runs, each a TestWorld of its
 * own. In the first run the row goes from x 40 to 0, and a second load in that same world shows it
 * at 0 at once; the next world slides it in again. LoadMenu destroys the objects of the load
 * before, so its list must be emptied when their world ends.
 */
#include "game/shell/menu/ScrollThroughMenuLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenTypes.h"
#include "game/shell/menu/MenuTypes.h"

namespace Curova::Scrolling {
namespace {

// A menu whose "Row" slides in from x 40 in 0.5 s, with the event system's object off meanwhile.
constexpr const char* kMenu = R"({"objects": [
    {"id": "events", "name": "EventSystem"},
    {"id": "row", "name": "Row", "transform": {"position": [0, -2, 1]}},
    {"name": "ScrollIn", "components": [{"type": "Curova.Scrolling.ScrollThroughMenuLogic", "_scrollTarget": "#row",
        "_eventSystem": "#events", "_scrollFromX": 40, "_scrollDuration": 0.5, "_scrollEase": "Linear"}]}
]})";

class ScrollThroughMenuLogicTest : public ::testing::Test {
protected:
    ScrollThroughMenuLogicTest() {
        Engine::Tween::RegisterTweenTypes(Engine::TypeRegistry::Instance());
        Menu::RegisterMenuTypes(Engine::TypeRegistry::Instance());
    }
    // Loads the menu, in place of the one loaded before in the same run.
    void LoadMenu(Engine::Testing::TestWorld& world) {
        for (Engine::GameObject* object : _objects) Engine::World::Current().Destroy(object);
        // Gives the destruction a frame before objects with the same names are loaded, since the
        // tests find them by name.
        world.Step();
        _objects = world.LoadObjects(kMenu);
        world.Step();
    }
    static Engine::Transform& row() { return Engine::GameObject::Find("Row")->transform(); }
    // An inactive object is not found by name, so null here means that input is switched off.
    static Engine::GameObject* events() { return Engine::GameObject::Find("EventSystem"); }

    std::vector<Engine::GameObject*> _objects;
};

TEST_F(ScrollThroughMenuLogicTest, TheMenuScrollsInOnItsFirstStartOfARunOnly) {
    {
        Engine::Testing::TestWorld world;
        LoadMenu(world);
        EXPECT_TRUE(ScrollThroughMenuLogic::ShowedInThisSession());
        EXPECT_EQ(events(), nullptr) << "input is off";
        EXPECT_FLOAT_EQ(row().position().x, 40);
        EXPECT_FLOAT_EQ(row().position().y, -2);
        EXPECT_FLOAT_EQ(row().position().z, 1);
        world.StepSeconds(0.25f);
        // Half of the 0.5 s has passed, so a linear move from 40 stands near 20. The row covers 80
        // units a second, about 1.33 in a frame of 1/60 s, so the tolerance of 1.5 allows for one
        // frame.
        EXPECT_NEAR(row().position().x, 20, 1.5f);
        world.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(row().position().x, 0);
        EXPECT_NE(events(), nullptr) << "input is back";

        LoadMenu(world);
        EXPECT_FLOAT_EQ(row().position().x, 0) << "at its place at once";
        EXPECT_NE(events(), nullptr);
        // The objects die with the world at the end of this block; without this the next LoadMenu
        // would destroy them through dangling pointers.
        _objects.clear();
    }
    Engine::Testing::TestWorld nextRun;
    LoadMenu(nextRun);
    EXPECT_FLOAT_EQ(row().position().x, 40) << "a new run scrolls in again";
}

}  // namespace
}  // namespace Curova::Scrolling
