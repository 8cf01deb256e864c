/*
 * Checks rectangle edges, negative sizes, setters and normalized coordinates with small numbers
 * that can be followed by hand. Edge cases sit on or just beside a boundary, where a wrong
 * comparison would show.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, ContainsTheMinimumEdgesButNotTheMaximumOnes) {
    const Rect r{1.f, 2.f, 4.f, 3.f};  // x in [1, 5), y in [2, 5)
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1.f, 2.f}, true},     {{4.999f, 4.999f}, true}, {{5.f, 3.f}, false}, {{3.f, 5.f}, false},
        {{0.999f, 3.f}, false}, {{3.f, 1.999f}, false},   {{3.f, 3.f}, true},
    };
    // Each point is tried through the Vector2 and the Vector3 overload, which must agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point);
        EXPECT_EQ(r.Contains(c.point), c.inside);
        EXPECT_EQ(r.Contains(Vector3(c.point.x, c.point.y, 100.f)), c.inside) << "z is ignored";
    }
}

TEST(Rect, InverseRectanglesContainOnlyWhenAllowed) {
    const Rect inverted{5.f, 5.f, -4.f, -3.f};  // spans x (1, 5], y (2, 5]
    // Without allowInverse, x would have to be at least 5 and below 1, which no point satisfies.
    EXPECT_FALSE(inverted.Contains(Vector2(3.f, 3.f)));
    EXPECT_TRUE(inverted.Contains(Vector2(3.f, 3.f), true));
    EXPECT_TRUE(inverted.Contains(Vector2(5.f, 5.f), true)) << "(x, y) is the inside edge";
    EXPECT_FALSE(inverted.Contains(Vector2(1.f, 3.f), true));
    EXPECT_FALSE(inverted.Overlaps(Rect(2.f, 3.f, 1.f, 1.f)));
    // The inverted rectangle is first rewritten as {1, 2, 4, 3}, which covers the other one.
    EXPECT_TRUE(inverted.Overlaps(Rect(2.f, 3.f, 1.f, 1.f), true));
}

TEST(Rect, OverlapExcludesTouchingEdges) {
    const Rect r{0.f, 0.f, 2.f, 2.f};
    EXPECT_TRUE(r.Overlaps(Rect(1.f, 1.f, 2.f, 2.f)));
    EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f))) << "inside";
    EXPECT_FALSE(r.Overlaps(Rect(2.f, 0.f, 1.f, 1.f))) << "touching on the right";
    // The other rectangle ends at y = 0, exactly where r starts.
    EXPECT_FALSE(r.Overlaps(Rect(0.f, -1.f, 1.f, 1.f))) << "touching below";
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    // The setters act on the same rectangle in turn, so each expectation builds on the steps
    // before it.
    Rect r{1.f, 2.f, 4.f, 3.f};
    r.SetXMin(0.f);
    EXPECT_EQ(r, Rect(0.f, 2.f, 5.f, 3.f));
    r.SetYMax(10.f);
    EXPECT_EQ(r, Rect(0.f, 2.f, 5.f, 8.f));
    r.SetMin(Vector2(1.f, 1.f));
    EXPECT_EQ(r.max(), Vector2(5.f, 10.f));
    // By now the size is 4 by 9, so centering on zero puts the corner at (-2, -4.5).
    r.SetCenter(Vector2::zero);
    EXPECT_EQ(r, Rect(-2.f, -4.5f, 4.f, 9.f));
    r.SetPosition(Vector2(1.f, 1.f));
    EXPECT_EQ(r.size(), Vector2(4.f, 9.f));
    EXPECT_EQ(Rect::MinMaxRect(1.f, 2.f, 4.f, 6.f), Rect(1.f, 2.f, 3.f, 4.f));
}

TEST(Rect, NormalizedCoordinates) {
    const Rect r{10.f, 20.f, 100.f, 50.f};
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 1.f)), Vector2(60.f, 70.f));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(-1.f, 2.f)), Vector2(10.f, 70.f)) << "clamped";
    // x is (35 - 10) / 100 = 0.25; y = 0 lies below the rectangle and clamps to 0.
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(35.f, 0.f)), Vector2(0.25f, 0.f));
    // A zero width leaves nothing to divide by, so x reads as 0 while y still gives (2 - 1) / 2.
    EXPECT_EQ(Rect::PointToNormalized(Rect(1.f, 1.f, 0.f, 2.f), Vector2(5.f, 2.f)), Vector2(0.f, 0.5f));
    EXPECT_EQ(r.ToString(), "(x:10.00, y:20.00, width:100.00, height:50.00)");
}

}  // namespace
}  // namespace Engine
