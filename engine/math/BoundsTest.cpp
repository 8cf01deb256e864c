/*
 * Checks Bounds at its edges: points on the surface, growth, touching boxes and distances. Vectors
 * and boxes are compared with their own approximate ==, while the containment test compares the
 * distance with exactly 0.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Bounds, ContainsItsSurface) {
    const Bounds box{Vector3(1.f, 1.f, 1.f), Vector3(2.f, 4.f, 0.f)};  // x [0, 2], y [-1, 3], z [1, 1]
    // The first two points are opposite corners; each of the last three oversteps a single axis by
    // 0.001.
    struct Case {
        Vector3 point;
        bool inside;
    } cases[] = {
        {{0.f, -1.f, 1.f}, true},    {{2.f, 3.f, 1.f}, true},      {{1.f, 1.f, 1.f}, true},
        {{2.001f, 1.f, 1.f}, false}, {{1.f, -1.001f, 1.f}, false}, {{1.f, 1.f, 1.001f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point);
        EXPECT_EQ(box.Contains(c.point), c.inside);
        // Comparing with exactly 0 works because clamping returns an inside point's coordinates
        // unchanged.
        EXPECT_EQ(box.SqrDistance(c.point) == 0.f, c.inside);
    }
}

TEST(Bounds, GrowsToHoldPointsAndBoxes) {
    Bounds box{Vector3::zero, Vector3(2.f, 2.f, 2.f)};
    box.Encapsulate(Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(box.min(), Vector3(-1.f, -1.f, -1.f));
    EXPECT_EQ(box.max(), Vector3(3.f, 1.f, 1.f));
    EXPECT_EQ(box.center, Vector3(1.f, 0.f, 0.f));
    // The added box spans y from 4.5 to 5.5 and already fits on x and z, so only the top rises.
    box.Encapsulate(Bounds(Vector3(0.f, 5.f, 0.f), Vector3(1.f, 1.f, 1.f)));
    EXPECT_EQ(box.max(), Vector3(3.f, 5.5f, 1.f));
    box.Expand(1.f);
    // Before expanding, the sizes were 4, 6.5 and 2.
    EXPECT_EQ(box.size(), Vector3(5.f, 7.5f, 3.f));
    box.Expand(Vector3(2.f, 0.f, 0.f));
    EXPECT_EQ(box.size(), Vector3(7.f, 7.5f, 3.f));
    box.SetMinMax(Vector3::zero, Vector3::one);
    EXPECT_EQ(box, Bounds(Vector3(0.5f, 0.5f, 0.5f), Vector3::one));
}

TEST(Bounds, IntersectsWhenTouching) {
    const Bounds box{Vector3::zero, Vector3(2.f, 2.f, 2.f)};
    // The second box starts at x = 1, exactly where the first ends.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2.f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f)))) << "faces touch";
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.01f, 0.f, 0.f), Vector3(2.f, 2.f, 2.f))));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3::zero, Vector3(0.5f, 0.5f, 0.5f)))) << "inside";
}

TEST(Bounds, ClosestPointAndDistance) {
    const Bounds box{Vector3::zero, Vector3(2.f, 2.f, 2.f)};
    EXPECT_EQ(box.ClosestPoint(Vector3(0.5f, -0.5f, 0.f)), Vector3(0.5f, -0.5f, 0.f));
    EXPECT_EQ(box.ClosestPoint(Vector3(4.f, 0.5f, -3.f)), Vector3(1.f, 0.5f, -1.f));
    // The nearest point is (1, 0.5, -1), so the offsets are 3, 0 and 2.
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(4.f, 0.5f, -3.f)), 9.f + 4.f);
    EXPECT_EQ(box.ToString(), "Center: (0.00, 0.00, 0.00), Extents: (1.00, 1.00, 1.00)");
}

}  // namespace
}  // namespace Engine
