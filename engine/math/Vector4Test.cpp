#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector4, ConvertsToAndFromSmallerVectors) {
    const Vector4 fromThree = Vector3(1.f, 2.f, 3.f);
    EXPECT_EQ(fromThree, Vector4(1.f, 2.f, 3.f, 0.f));
    const Vector4 fromTwo = Vector2(1.f, 2.f);
    EXPECT_EQ(fromTwo, Vector4(1.f, 2.f, 0.f, 0.f));
    const Vector3 toThree = Vector4(1.f, 2.f, 3.f, 4.f);
    EXPECT_EQ(toThree, Vector3(1.f, 2.f, 3.f));
    const Vector2 toTwo = Vector4(1.f, 2.f, 3.f, 4.f);
    EXPECT_EQ(toTwo, Vector2(1.f, 2.f));
}

TEST(Vector4, LengthOperations) {
    EXPECT_EQ(Vector4(1.f, 1.f, 1.f, 1.f).normalized(), Vector4(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Vector4(0.f, 0.f, 0.f, 9e-6f).normalized(), Vector4::zero);
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4(0.f, 0.f, 0.f, 10.f), 4.f),
              Vector4(0.f, 0.f, 0.f, 4.f));
    EXPECT_EQ(Vector4::Project(Vector4(1.f, 2.f, 3.f, 4.f), Vector4(0.f, 0.f, 0.f, 2.f)),
              Vector4(0.f, 0.f, 0.f, 4.f));
    EXPECT_EQ(Vector4(1.f, 2.f, 3.f, 4.f).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

}  // namespace
}  // namespace Engine
