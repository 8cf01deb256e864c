// A scroll derived from the kit: its hooks run where the kit promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "utils/scroll/Detail/ScrollTestScene.h"
#include "utils/scroll/RoundScroll.h"
#include "utils/scroll/RoundScrollBehaviour.h"
#include "utils/scroll/Scroll.h"
#include "utils/scroll/ScrollBehaviour.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll {
namespace {

// Shared by the recording classes below, so it must be cleared before each stretch whose calls are
// compared.
std::vector<std::string> hooks;

// Records its hooks and keeps the content within one unit of the centre.
class NarrowBehaviour final : public ScrollBehaviour {
protected:
    void OnInitScroll() override { hooks.push_back("OnInitScroll"); }
    void ChildsInitialized() override { hooks.push_back("ChildsInitialized"); }
    void OnUpdateContent() override { hooks.push_back("OnUpdateContent"); }
    // Replaces the limits taken from the items, so the root stays within -1 ... 1 however far the
    // row reaches.
    Engine::Vector2 ClampPosition(Engine::Vector2 position) override {
        return {std::clamp(position.x, -1.f, 1.f), position.y};
    }
};

// Installs its own behaviour in place of the base component's. OnInitScrollBehaviour must still
// call the base, which gives the behaviour its root and content holder.
class NarrowScroll final : public ::Scroll::Scroll {
protected:
    void OnAwake() override { SetScrollBehaviour(std::make_unique<NarrowBehaviour>()); }
    void OnInitScrollBehaviour() override {
        hooks.push_back("OnInitScrollBehaviour");
        ::Scroll::Scroll::OnInitScrollBehaviour();
    }
    void Destroyed() override { hooks.push_back("Destroyed"); }
};

// A wheel that turns to a given angle through the kit's own limits.
class TurningBehaviour final : public RoundScroll::RoundScrollBehaviour {
public:
    // SetContentRotation and ClampRotation are protected in the wheel, so these two methods open
    // them to the test: one moves the root, the other only computes the limited angle.
    void TurnTo(float angle) { SetContentRotation({0, 0, angle}); }
    float Limited(float angle) const { return ClampRotation({0, 0, angle}).z; }
};

class TurningScroll final : public RoundScroll::RoundScroll {
protected:
    void OnAwake() override { SetScrollBehaviour(std::make_unique<TurningBehaviour>()); }
};

class ScrollHooksTest : public Detail::ScrollTestScene {
protected:
    // The names registered here are the ones the tests pass to Load, so registration has to come
    // first. The fixture is built anew for each test, which also empties the hook list.
    ScrollHooksTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        registry.Register<NarrowScroll>("Test.NarrowScroll",
                                        [](Engine::TypeBuilder<NarrowScroll>& t) { t.Base<BaseScroll>(); });
        registry.Register<TurningScroll>("Test.TurningScroll",
                                         [](Engine::TypeBuilder<TurningScroll>& t) { t.Base<BaseScroll>(); });
        hooks.clear();
    }
};

TEST_F(ScrollHooksTest, ADerivedScrollHearsItsHooksInOrder) {
    Load(R"("_clampDragValue": 1)", 3, "Test.NarrowScroll");
    // The children are ready before OnInitScroll runs, so a derived behaviour can rely on its
    // items there.
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnInitScrollBehaviour", "ChildsInitialized", "OnInitScroll"}));

    hooks.clear();
    scroll().AddContent(Engine::GameObject::Create("Extra")->transform());
    // Adding an item lays the children out again but does not repeat the initial hooks.
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnUpdateContent", "ChildsInitialized"}));

    // At a drag value of 1 this asks for a position of 4, well past the limit of 1.
    Drag({0, 0}, {4, 0});
    EXPECT_FLOAT_EQ(root().position().x, 1) << "its own clamp holds the content";

    hooks.clear();
    // The check follows a world step, and the list was emptied before, so Destroyed must be the
    // only hook heard and heard once.
    Engine::World::Current().Destroy(&scroll());
    _world.Step();
    EXPECT_EQ(hooks, (std::vector<std::string>{"Destroyed"}));
}

TEST_F(ScrollHooksTest, ADerivedWheelTurnsThroughTheKitsLimits) {
    // Spokes at -90 ... 30: the root turns within -30 ... 90.
    Load(R"("_distanceObjectsValue": 30)", 5, "Test.TurningScroll");
    // The cast holds because TurningScroll installs a TurningBehaviour on awake.
    auto& wheel = static_cast<TurningBehaviour&>(behaviour());
    EXPECT_FLOAT_EQ(wheel.Limited(120), 90);
    EXPECT_FLOAT_EQ(wheel.Limited(-45), -30);
    // The limit must work on the signed angle: -160 lies below the low end and stops at -30,
    // whereas a plain 200 would have stopped at 90.
    wheel.TurnTo(200);  // signed -160
    EXPECT_NEAR(ScrollDirection::SignedAngle(root()), -30, 1e-3f);
}

}  // namespace
}  // namespace Scroll
