/*
 * Drives the click trigger end to end: injected touches pass through a stepped world with a
 * camera, an event system and a collider, and the tests look at the state of the returned tasks.
 * One test follows clicks that hit, miss or slide off the object, the other the two ways a wait is
 * cancelled.
 */
#include "engine/input/PointerClickTrigger.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine::EventSystems {
namespace {

// A 1920x1080 screen over a camera of orthographic size 5 at the origin: 108 pixels per unit.
// A unit box collider at the origin is the object tapped.
class PointerClickTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        target = GameObject::Create("Pipette");
        target->AddComponent<Physics2D::BoxCollider2D>();
    }

    // World units to screen pixels, with the origin at the screen centre: (3, 3) becomes (1284,
    // 864). The unit box reaches 54 pixels to each side of (960, 540), so (3, 3) is well outside
    // it and (0.1, 0.1) inside.
    static Vector2 Pixel(float x, float y) { return {960 + x * 108, 540 + y * 108}; }

    // Steps the world after the press and again after the release, so the two arrive in separate
    // frames. Different points make a press that is released elsewhere.
    void Tap(Vector2 down, Vector2 up) {
        InputInjector::BeginTouch(1, down);
        world.Step();
        InputInjector::EndTouch(1, up);
        world.Step();
    }

    // Fixture members are constructed before SetUp runs, so the world is there when SetUp creates
    // its objects.
    Testing::TestWorld world;
    GameObject* target = nullptr;
};

TEST_F(PointerClickTriggerTest, CompletesAtTheNextTapOnTheCollider) {
    // This call also adds the trigger, so it has to come before the taps it is meant to notice.
    Async::Task<> click = OnPointerClickAsync(*target);
    Tap(Pixel(3, 3), Pixel(3, 3));
    EXPECT_FALSE(click.IsCompleted()) << "a tap beside the object";
    Tap(Pixel(0, 0), Pixel(3, 3));
    EXPECT_FALSE(click.IsCompleted()) << "pressed on it, released elsewhere";
    world.StepSeconds(5);
    EXPECT_FALSE(click.IsCompleted()) << "it waits as long as it takes";
    Tap(Pixel(0.1f, 0.1f), Pixel(0.1f, 0.1f));
    EXPECT_TRUE(click.IsCompletedSuccessfully());

    Async::Task<> next = OnPointerClickAsync(*target);
    EXPECT_EQ(target->GetComponents<PointerClickTrigger>().size(), 1u) << "one trigger per object";
    EXPECT_FALSE(next.IsCompleted()) << "an earlier click does not count";
    Tap(Pixel(0, 0), Pixel(0, 0));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(PointerClickTriggerTest, EndsCancelledByItsTokenOrTheObjectsDestruction) {
    Async::CancellationTokenSource source;
    Async::Task<> cancelled = OnPointerClickAsync(*target, source.token());
    Async::Task<> untouched = OnPointerClickAsync(*target);
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(untouched.IsCompleted()) << "another waiter's token is its own";
    // No step in between: the task must already be cancelled when the call returns.
    EXPECT_TRUE(OnPointerClickAsync(*target, source.token()).IsCanceled()) << "a cancelled token ends it at once";

    World::Current().Destroy(target);
    // The check waits for a step, so the test does not demand that Destroy cancels the wait within
    // its own call.
    world.Step();
    EXPECT_TRUE(untouched.IsCanceled()) << "the object went first";
}

}  // namespace
}  // namespace Engine::EventSystems
