/*
 * Checks the angle calculation on fixed readings, and the tracking loop with injected
 * accelerometer values and stepped game time.
 */
#include "services/web/webview/ScreenRotationController.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/input/InputInjector.h"
#include "services/web/messaging/MessagingFixture.h"

namespace External::WV::ScreenRotation {
namespace {

using Engine::Vector3;

// The "same" case doubles the length of the reading and still expects 0: only the direction
// counts.
TEST(ScreenRotationController, AngleBetweenReadings) {
    struct Case { const char* name; Vector3 from; Vector3 to; float degrees; } cases[] = {
        {"both zero", {0, 0, 0}, {0, 0, 0}, 0.f},
        {"one zero", {0, 0, 0}, {0, -1, 0}, 0.f},
        {"same", {0, -1, 0}, {0, -2, 0}, 0.f},
        {"45 degrees", {0, -1, 0}, {1, -1, 0}, 45.f},
        {"quarter turn", {0, -1, 0}, {1, 0, 0}, 90.f},
        {"upside down", {0, -1, 0}, {0, 1, 0}, 180.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ScreenRotationController::AngleDegrees(c.from, c.to), c.degrees, 1e-3f);
    }
}

class TrackingTest : public Messaging::Testing::MessagingFixture {};

TEST_F(TrackingTest, TheTrackingLoopRunsOnceUntilCancelled) {
    ScreenRotationController controller(service, service);
    Engine::Async::CancellationTokenSource source;
    Engine::InputInjector::SetAcceleration({0, -1, 0});
    Engine::Async::Task<> tracking = controller.RotationTracking(source.token());
    EXPECT_TRUE(controller.RotationTracking(source.token()).IsCompletedSuccessfully());  // one loop at a time

    // Long enough for the first sample at 0.25 s to see the unchanged reading, so the next one
    // meets a change of 90 degrees, above the threshold of 45.
    world.StepSeconds(0.3f);
    Engine::InputInjector::SetAcceleration({1, 0, 0});  // a turn: the loop pauses for the animation
    world.StepSeconds(1.f);
    EXPECT_FALSE(tracking.IsCompleted());

    source.Cancel();
    world.Step();
    EXPECT_TRUE(tracking.IsCanceled());
    // The source is already cancelled, so a call that gets past the running flag ends as
    // cancelled; with the flag still set it would have completed successfully.
    Engine::Async::Task<> again = controller.RotationTracking(source.token());  // the flag was cleared
    world.Step();
    EXPECT_TRUE(again.IsCanceled());
    // The reading is injected through a static call, so it is put back to zero for whatever runs
    // next.
    Engine::InputInjector::SetAcceleration({});
}

}  // namespace
}  // namespace External::WV::ScreenRotation
