/*
 * Exercises the wheel in a test scene: layout and travel limits, ties, snap timing, wrap-around
 * and the signed-angle conversion. The wheel tests load five or two spokes through LoadWheel,
 * drag, and read world angles back from the root or the items. At the drag value set there, one
 * unit of drag turns the wheel by 10 degrees in the opposite sense.
 */
#include "utils/scroll/RoundScroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "utils/scroll/Detail/ScrollTestScene.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll::RoundScroll {
namespace {

using Detail::RecordingView;

class RoundScrollTest : public ::Scroll::Detail::ScrollTestScene {
protected:
    // The test's own settings follow the shared ones after a comma, which is left out when there
    // are none so that the text stays well formed.
    void LoadWheel(const std::string& configuration, int items) {
        Load(R"("_distanceObjectsValue": 30, "_hideObjectBorderPosition": 180, "_clampDragValue": 10)" +
                 (configuration.empty() ? "" : ", " + configuration),
             items, "Scroll.RoundScroll.RoundScroll");
    }
    float Angle(const Engine::Transform& transform) const { return ScrollDirection::SignedAngle(transform); }
};

TEST_F(RoundScrollTest, LaysTheSpokesOutAndKeepsTheRootWithinTheOuterOnes) {
    LoadWheel("", 5);
    EXPECT_EQ(RecordingView::layoutOrder, (std::vector<int>{2, 3, 4, 0, 1}));
    // Euler angles are reported in 0..360, so the three spokes laid out before the current one, at
    // -90, -60 and -30, read 270, 300 and 330.
    const float reported[] = {0, 30, 270, 300, 330};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(item(i).eulerAngles().z, reported[i], 1e-3f) << "item " << i;
    EXPECT_NEAR(behaviour().minBorder(), -90, 1e-3f);
    EXPECT_NEAR(behaviour().maxBorder(), 30, 1e-3f);
    struct Case {
        const char* name;
        float drag, angle;
    } cases[] = {{"2 units right", 2, -20}, {"far right", 10, -30}, {"far left", -12, 90}};
    // The far drags ask for -100 and 120 degrees and stop at the negated borders, -30 and 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A turn of zero duration puts the root back at 0, so that no case starts from the angle
        // the last one left.
        behaviour().ScrollContentToTarget(Engine::Vector3(0, 0, 0), 0, Engine::Tween::Ease::Linear);
        _world.Step();
        Drag({-c.drag / 2, 0}, {c.drag / 2, 0});
        EXPECT_NEAR(Angle(root()), c.angle, 1e-3f);
    }
}

TEST_F(RoundScrollTest, OfTwoEquallyNearSpokesTheHigherIdBecomesCurrent) {
    // One item before the current one puts item 1 at -30, so a turn by +15 leaves both spokes 15
    // degrees from the centre.
    LoadWheel(R"("_countObjectsCreatedBeforeCurrent": 1)", 2);
    Drag({0, 0}, {-1.5f, 0});  // turns the wheel by +15 degrees
    EXPECT_NEAR(Angle(item(0)), 15, 1e-3f);
    EXPECT_NEAR(Angle(item(1)), -15, 1e-3f);
    EXPECT_EQ(behaviour().currentIdOfObject(), 1);
}

TEST_F(RoundScrollTest, ASnapTurnsByTheClampValuePerDegree) {
    LoadWheel(
        R"("_distanceObjectsValue": 100, "_countObjectsCreatedBeforeCurrent": 2, "isScrollSnapping": true,
                 "_snapAnimationDurationClampValue": 0.01, "_animationCurveEase": "Linear")",
        5);
    // The wheel turns by -40, which leaves item 0 nearest, as item 1 stands at 60. Snapping back
    // 40 degrees at 0.01 s each takes 0.4 s, over on the 24th frame.
    Drag({0, 0}, {4, 0});
    ASSERT_NEAR(Angle(item(0)), -40, 1e-3f);
    _world.StepFrames(23);
    EXPECT_LT(Angle(item(0)), -0.1f) << "still turning after 23 frames";
    _world.Step();
    EXPECT_NEAR(Angle(item(0)), 0, 1e-3f) << "at the centre after 0.4 s";
}

TEST_F(RoundScrollTest, WrapAroundKeepsTheSpokesInOrder) {
    LoadWheel(R"("isScrollInfinite": true)", 5);
    for (float move : {0.f, 2.f, -5.f, 9.f, -13.f, 0.4f}) {
        SCOPED_TRACE(move);
        Drag({-move / 2, 0}, {move / 2, 0}, 3);
        std::vector<std::pair<float, int>> spokes;
        for (int i = 0; i < 5; ++i) spokes.emplace_back(Angle(item(i)), view(i).id);
        // Sorted by angle, neighbours must stay 30 degrees apart and their ids must follow on,
        // with 0 after 4, wherever the row was cut by wrapping.
        std::sort(spokes.begin(), spokes.end());
        float nearest = std::fabs(spokes.front().first);
        for (int k = 0; k + 1 < 5; ++k) {
            EXPECT_NEAR(spokes[k + 1].first - spokes[k].first, 30, 1e-2f);
            EXPECT_EQ(spokes[k + 1].second, (spokes[k].second + 1) % 5);
            nearest = std::min(nearest, std::fabs(spokes[k + 1].first));
        }
        // Half the spacing is the farthest the nearest spoke can be while the row still spans the
        // centre.
        EXPECT_LE(nearest, 15 + 1e-2f) << "the spokes cover the centre";
    }
}

TEST(ScrollDirection, ClampAngleGivesSignedAngles) {
    struct Case {
        // The cases include both sides of the half turn: 180 stays as it is, while 181 becomes
        // -179.
        float angle, signedAngle;
    } cases[] = {{0, 0},    {30, 30}, {180, 180},  {181, -179}, {270, -90},
                 {359, -1}, {360, 0}, {-190, 170}, {725, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(ScrollDirection::ClampAngle(c.angle), c.signedAngle, 1e-4f);
    }
}

}  // namespace
}  // namespace Scroll::RoundScroll
