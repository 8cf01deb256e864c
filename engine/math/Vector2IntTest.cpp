/*
 * Pins the edge cases of the integer vectors: rounding from floats, guarded division, conversions
 * and hashing. Some Vector3Int checks sit alongside because it follows the same rounding and
 * division rules.
 */
#include "engine/math/Vector2Int.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <unordered_set>

#include "engine/math/Vector3Int.h"

namespace Engine {
namespace {

TEST(Vector2Int, RoundsFloatVectorsPerComponent) {
    const Vector2 v{-0.5f, 2.5f};
    EXPECT_EQ(Vector2Int::FloorToInt(v), Vector2Int(-1, 2));
    EXPECT_EQ(Vector2Int::CeilToInt(v), Vector2Int(0, 3));
    EXPECT_EQ(Vector2Int::RoundToInt(v), Vector2Int(0, 2)) << "halves to even";
    // NaN has no integer value and becomes 0, while 1e20 is beyond int and saturates at INT_MAX.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(std::numeric_limits<float>::quiet_NaN(), 1e20f)),
              Vector2Int(0, INT_MAX));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, -2.f)), Vector3Int(-1, 0, -2));
}

TEST(Vector2Int, DivisionTruncatesAndNeverTraps) {
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(7, -7) / 0, Vector2Int::zero);
    // The quotient 2147483648 fits the long long used by Divide, and narrowing it back to int
    // wraps to INT_MIN.
    EXPECT_EQ(Vector2Int(INT_MIN, 4) / -1, Vector2Int(INT_MIN, -4));
    EXPECT_EQ(Vector3Int(9, 9, 9) / 0, Vector3Int::zero);
}

TEST(Vector2Int, ConvertsAndHashes) {
    const Vector2 asFloat = Vector2Int(3, -4);
    EXPECT_EQ(asFloat, Vector2(3.f, -4.f));
    EXPECT_FLOAT_EQ(Vector2Int(3, -4).magnitude(), 5.f);
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    const Vector3 asFloat3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(asFloat3, Vector3(1.f, 2.f, 3.f));

    // {1, 0} is listed twice, so exact equality and a matching hash must leave three cells.
    std::unordered_set<Vector2Int> cells{{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.contains(Vector2Int::up));
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
}

}  // namespace
}  // namespace Engine
