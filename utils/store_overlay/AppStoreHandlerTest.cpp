/*
 * Checks the handler, its shared receiver and the layout recorder in a test world whose time moves
 * only when a test steps it. Reports from the store are simulated by calling the receiver's
 * methods directly. Timed checks step to either side of a deadline, so they pin both that
 * something has happened and that it had not happened earlier.
 */
#include "utils/store_overlay/AppStoreHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/delegates/Listener.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "utils/store_overlay/ReceiverAnswerFromAppStore.h"
#include "utils/store_overlay/RectsPositionSaver.h"

namespace Utils::NativeStore {
namespace {

// Gives each test a new world, and with it a new shared receiver and loading screen delegate, so
// no subscription carries over between tests.
class AppStoreHandlerTest : public ::testing::Test {
protected:
    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
};

TEST_F(AppStoreHandlerTest, OpeningTheStoreOnlyLogsItsParameters) {
    AppStoreHandler handler;
    const auto task = handler.OpenAppInStore(123, "c", "p", /*rotateScreen=*/true);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Exactly one entry also proves that constructing the handler logs nothing.
    ASSERT_EQ(_log.entries().size(), 1u);
    EXPECT_EQ(_log.entries()[0].message,
              "[AppStoreHandler] App id: 123\nCampaign Token: c\nProvider Token: p");
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::AutoRotation)
        << "the default, untouched";
    EXPECT_FALSE(handler.CanShowStoreOverlay());
    EXPECT_TRUE(handler.ShowStoreOverlay("1", "c", "p").IsCompletedSuccessfully());
    EXPECT_FALSE(handler.OverlayIsActive());
    EXPECT_TRUE(handler.DismissStoreOverlay().IsCompletedSuccessfully());
}

TEST_F(AppStoreHandlerTest, HandlersShareOneReceiverUntilTheyAreDisposed) {
    AppStoreHandler first, second;
    int closed = 0;
    first.onCloseAppStore().Add(Engine::Listener<>::Of([&] { ++closed; }));
    second.onCloseAppStore().Add(Engine::Listener<>::Of([&] { ++closed; }));
    Engine::GameObject* receiverObject = Engine::GameObject::Find("AppStoreHandler");
    ASSERT_NE(receiverObject, nullptr);
    // The persistent scene is where DontDestroyOnLoad puts the object; in an ordinary scene it
    // would go away with the next scene load.
    EXPECT_EQ(&receiverObject->scene(), &_world.world().persistentScene());
    auto* receiver = receiverObject->GetComponent<ReceiverAnswerFromAppStore>();
    receiver->AppStoreClosed("ignored");
    // One report reaches both handlers, and each invokes its own delegate once: 1 + 1 = 2. The
    // message text plays no part.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Info, "[AppStoreHandler] Appstore closed."), 2);
    receiver->SkShowStart("");
    receiver->SkDismissFinish("");
    EXPECT_EQ(_log.Count(Engine::LogLevel::Info, "[AppStoreHandler] Appstore SKShowStart"), 2);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Info, "[AppStoreHandler] Appstore SKDismissFinish"), 2);

    second.Dispose();
    receiver->AppStoreClosed("");
    // Only the first handler still listens, so the count goes from 2 to 3, not to 4.
    EXPECT_EQ(closed, 3);

    Engine::World::Current().Destroy(receiverObject);
    // The step lets the destruction take effect before the third handler looks for a receiver. The
    // first handler still refers to the destroyed one, and its destructor must cope with that.
    _world.Step();
    AppStoreHandler third;
    EXPECT_NE(Engine::GameObject::Find("AppStoreHandler"), nullptr) << "made again once destroyed";
}

TEST_F(AppStoreHandlerTest, PortraitModeRecordsTheLayoutAnnouncesTheStoreAndTurnsTheScreen) {
    AppStoreHandler handler;
    int opened = 0;
    handler.onOpenAppStore().Add(Engine::Listener<>::Of([&] { ++opened; }));
    const auto task = handler.SetPortraitModeAsync();
    // The announcement is made during the call itself, before any frame has passed.
    EXPECT_EQ(opened, 1);
    // At 0.05 s the first wait of 0.1 s is still running.
    _world.StepSeconds(0.05f);
    EXPECT_NE(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    // At 0.15 s the first wait is over and the screen has turned, but the second wait cannot end
    // before 0.2 s, so the task is still open.
    _world.StepSeconds(0.1f);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_FALSE(task.IsCompleted());
    // The total is now 0.25 s, past both waits.
    _world.StepSeconds(0.1f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The recorder is tested with two rectangles: one has its layout changed after recording, the
// other is destroyed and must be skipped without disturbing the first.
TEST(RectsPositionSaver, PutsBackTheRecordedLayoutOfTheRectanglesStillAlive) {
    Engine::Testing::TestWorld world;
    RectSaver::RectsPositionSaver saver;
    EXPECT_TRUE(saver.RevertRects().IsCompleted()) << "nothing recorded: at once";

    auto* panel = dynamic_cast<Engine::RectTransform*>(
        &Engine::GameObject::Create("Panel", nullptr, Engine::TransformKind::Rect)->transform());
    auto* gone = dynamic_cast<Engine::RectTransform*>(
        &Engine::GameObject::Create("Gone", nullptr, Engine::TransformKind::Rect)->transform());
    panel->SetAnchorMin({0.1f, 0.2f});
    panel->SetAnchorMax({0.9f, 0.8f});
    panel->SetPivot({0, 1});
    panel->SetSizeDelta({40, 30});
    panel->SetAnchoredPosition({5, -7});
    // The values are taken at this call; the two frames stepped below only complete the task.
    const auto saved = saver.SaveProperties();
    EXPECT_FALSE(saved.IsCompleted());
    world.StepFrames(2);
    EXPECT_TRUE(saved.IsCompleted());

    // Every recorded property gets a different value, so a setter left out of the revert would
    // show up in the checks below. The z of 3 tests that depth is flattened, since it is not
    // recorded.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetPivot({0.5f, 0.5f});
    panel->SetSizeDelta({0, 0});
    panel->SetLocalPosition({1, 2, 3});
    Engine::World::Current().Destroy(&gone->gameObject());
    world.Step();
    const auto reverted = saver.RevertRects();
    // After one frame the changed pivot must still be in place; the second frame brings the
    // recorded one back.
    world.Step();
    EXPECT_EQ(panel->pivot(), Engine::Vector2(0.5f, 0.5f)) << "two frames pass first";
    world.Step();
    ASSERT_TRUE(reverted.IsCompletedSuccessfully());
    EXPECT_EQ(panel->anchorMin(), Engine::Vector2(0.1f, 0.2f));
    EXPECT_EQ(panel->anchorMax(), Engine::Vector2(0.9f, 0.8f));
    EXPECT_EQ(panel->pivot(), Engine::Vector2(0, 1));
    EXPECT_EQ(panel->sizeDelta(), Engine::Vector2(40, 30));
    EXPECT_EQ(panel->anchoredPosition(), Engine::Vector2(5, -7));
    EXPECT_EQ(panel->localPosition().z, 0);
}

}  // namespace
}  // namespace Utils::NativeStore
