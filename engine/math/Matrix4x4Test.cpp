/*
 * Checks Matrix4x4 against results worked out separately with vectors and quaternions, and against
 * its own inverses and decompositions. A shared table of ordinary transforms feeds the composition
 * and inversion tests, while zero, mirrored and tiny scales get cases of their own. Matrices are
 * compared with their approximate ==, so EXPECT_EQ on them allows for rounding. Where only the
 * absence of NaN and infinity matters, the elements are scanned instead.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Used around zero scales, where a division by the scale would leave NaN or infinity in some
// element.
bool AllFinite(const Matrix4x4& m) {
    for (float value : m.values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

struct Trs {
    const char* name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Every scale here is positive. The inversion test depends on that: a zero component would make
// the matrix singular, and its product with the inverse could not be the identity.
const Trs kTransforms[] = {
    {"identity", Vector3::zero, Quaternion::identity, Vector3::one},
    {"2D sprite", Vector3(3.f, -2.f, 0.f), Quaternion::Euler(0.f, 0.f, 30.f), Vector3(2.f, 0.5f, 1.f)},
    {"3D", Vector3(1.f, 2.f, 3.f), Quaternion::Euler(20.f, -40.f, 75.f), Vector3(1.5f, 2.f, 0.25f)},
    {"upside down", Vector3(0.f, 5.f, 0.f), Quaternion::Euler(180.f, 90.f, 0.f), Vector3(3.f, 3.f, 3.f)},
};

TEST(Matrix4x4, TrsAgreesWithScaleThenRotateThenTranslate) {
    const Vector3 points[] = {Vector3::zero, Vector3(1.f, 2.f, 3.f), Vector3(-0.5f, 4.f, 0.f)};
    for (const Trs& t : kTransforms) {
        SCOPED_TRACE(t.name);
        const Matrix4x4 m = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        for (const Vector3& p : points) {
            // Computed without any matrix, so it checks the order independently: scale, then
            // rotate, then move.
            const Vector3 expected = t.rotation * Vector3::Scale(p, t.scale) + t.position;
            EXPECT_EQ(m.MultiplyPoint(p), expected);
            EXPECT_EQ(m.MultiplyPoint3x4(p), expected);
            // A direction ignores the position, so only scale and rotation are expected.
            EXPECT_EQ(m.MultiplyVector(p), t.rotation * Vector3::Scale(p, t.scale));
            EXPECT_EQ(Vector3(m * Vector4(p.x, p.y, p.z, 1.f)), expected);
        }
        EXPECT_EQ(Matrix4x4::Rotate(t.rotation).MultiplyPoint(points[1]), t.rotation * points[1]);
        const Matrix4x4 composed =
            Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(t.rotation) * Matrix4x4::Scale(t.scale);
        EXPECT_EQ(composed, m) << "matrix products apply the right-hand factor first";
    }
}

TEST(Matrix4x4, InverseUndoesTrs) {
    for (const Trs& t : kTransforms) {
        SCOPED_TRACE(t.name);
        const Matrix4x4 m = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        const Matrix4x4 inverse = m.inverse();
        EXPECT_EQ(inverse * m, Matrix4x4::identity);
        // Both orders are checked, as the inverse has to work from either side.
        EXPECT_EQ(m * inverse, Matrix4x4::identity);
        // The two inverses agree only because no scale component is zero; with one, inverse()
        // gives the zero matrix while InverseTRS() does not.
        EXPECT_EQ(Matrix4x4::InverseTRS(t.position, t.rotation, t.scale), inverse);
        const Vector3 p{0.7f, -1.1f, 2.3f};
        EXPECT_EQ(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
        // A rotation has determinant 1 and a translation does not contribute, so the product of
        // the scales remains: 1.5 * 2 * 0.25 = 0.75 for the "3D" row.
        EXPECT_NEAR(m.determinant(), t.scale.x * t.scale.y * t.scale.z, 1e-4f);
    }
}

// Follows a flattened transform through mapping, inversion and decomposition. The third column is
// all zeros, so the determinant is exactly 0, yet x and y keep all they need for the way back.
TEST(Matrix4x4, ZeroZScaleStaysUsableFor2DPoints) {
    const Vector3 position{3.f, -2.f, 5.f};
    const Quaternion rotation = Quaternion::Euler(0.f, 0.f, 30.f);
    const Vector3 scale{2.f, 3.f, 0.f};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    ASSERT_TRUE(AllFinite(m));

    const Vector3 local{1.f, 1.f, 0.f};
    const Vector3 world = m.MultiplyPoint3x4(local);
    EXPECT_EQ(world, rotation * Vector3(2.f, 3.f, 0.f) + position);
    EXPECT_EQ(m.MultiplyPoint(local), world);
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(1.f, 1.f, 9.f)), world) << "z collapses onto the plane";

    EXPECT_EQ(m.determinant(), 0.f);
    EXPECT_EQ(m.inverse(), Matrix4x4::zero) << "singular: zero, not NaN";
    EXPECT_TRUE(AllFinite(m.inverse()));

    const Matrix4x4 back = Matrix4x4::InverseTRS(position, rotation, scale);
    ASSERT_TRUE(AllFinite(back));
    // This works because the local point has z = 0. The inverted z scale is 0, so any world point
    // comes back with z = 0, and the 9 used above could not be recovered.
    EXPECT_EQ(back.MultiplyPoint3x4(world), local) << "2D points map back through the collapsed axis";

    EXPECT_EQ(m.lossyScale(), scale);
    // The missing z axis is rebuilt as the cross product of x and y, which restores the full 30
    // degree turn. Comparing by angle leaves room for rounding.
    EXPECT_LT(Quaternion::Angle(m.rotation(), rotation), 1e-3f);
    EXPECT_TRUE(AllFinite(Matrix4x4::TRS(position, m.rotation(), m.lossyScale())));

    const Matrix4x4 flat = Matrix4x4::TRS(position, rotation, Vector3::zero);
    // With all three axes zero nothing is left of the 30 degrees, and the fallback axes form the
    // identity.
    EXPECT_EQ(flat.rotation(), Quaternion::identity);
    EXPECT_TRUE(AllFinite(Matrix4x4::InverseTRS(position, rotation, Vector3::zero)));
}

// A mirroring is reported on x whichever axis caused it, so rotation and scale may differ from the
// inputs. What must hold is that together they rebuild the same matrix.
TEST(Matrix4x4, DecomposesRotationAndScale) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 scale;
    } cases[] = {
        {"uniform", Quaternion::Euler(10.f, 20.f, 30.f), Vector3(2.f, 2.f, 2.f)},
        {"non-uniform", Quaternion::Euler(0.f, 0.f, 135.f), Vector3(0.5f, 4.f, 1.f)},
        {"mirrored x", Quaternion::Euler(0.f, 0.f, 45.f), Vector3(-2.f, 1.f, 1.f)},
        {"mirrored y", Quaternion::Euler(0.f, 0.f, 45.f), Vector3(1.f, -1.f, 1.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix4x4 m = Matrix4x4::TRS(Vector3(1.f, 2.f, 3.f), c.rotation, c.scale);
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
        EXPECT_EQ(rebuilt, m);
        // Squaring drops the sign: the "mirrored y" row goes in as (1, -1, 1) and comes back as
        // (-1, 1, 1).
        EXPECT_EQ(Vector3::Scale(m.lossyScale(), m.lossyScale()), Vector3::Scale(c.scale, c.scale));
    }
    // The original rotation can be expected here since row 1 has no mirroring. The index depends
    // on the order of the table.
    EXPECT_LT(Quaternion::Angle(Matrix4x4::TRS(Vector3::zero, cases[1].rotation, cases[1].scale).rotation(),
                                cases[1].rotation),
              1e-3f);
}

TEST(Matrix4x4, SingularMatricesInvertToZero) {
    Matrix4x4 sameRows = Matrix4x4::identity;
    // Two equal rows make the determinant zero without any element being unusual.
    sameRows.SetRow(1, sameRows.GetRow(0));
    EXPECT_EQ(sameRows.inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
    const Matrix4x4 tiny = Matrix4x4::Scale(Vector3(1e-20f, 1e-20f, 1e-20f));
    // The determinant is 1e-60, but the inverse holds 1e20, which fits in a float, and 1e20 *
    // 1e-20 gives 1.
    EXPECT_EQ(tiny.inverse().MultiplyVector(Vector3(1e-20f, 0.f, 0.f)), Vector3::right)
        << "tiny is not singular";
}

TEST(Matrix4x4, LayoutIsColumnMajor) {
    const Matrix4x4 m = Matrix4x4::Translate(Vector3(7.f, 8.f, 9.f));
    EXPECT_EQ(m(0, 3), 7.f);
    // Row 0 of column 3 is at 3 * 4 + 0 = 12, and the y translation follows at 13.
    EXPECT_EQ(m[12], 7.f);
    EXPECT_EQ(m.values[13], 8.f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7.f, 8.f, 9.f, 1.f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.f, 0.f, 0.f, 7.f));
    EXPECT_EQ(m.GetPosition(), Vector3(7.f, 8.f, 9.f));
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(7.f, 8.f, 9.f, 1.f));
    EXPECT_EQ(Matrix4x4::identity.ToString(),
              "1.00000\t0.00000\t0.00000\t0.00000\n0.00000\t1.00000\t0.00000\t0.00000\n"
              "0.00000\t0.00000\t1.00000\t0.00000\n0.00000\t0.00000\t0.00000\t1.00000\n");
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity;
    // The identity with 2 in the corner gives each point w = 2, so the full multiply halves it.
    // MultiplyPoint3x4 never reads the bottom row and returns the point unchanged.
    m(3, 3) = 2.f;
    EXPECT_EQ(m.MultiplyPoint(Vector3(2.f, 4.f, 6.f)), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(2.f, 4.f, 6.f)), Vector3(2.f, 4.f, 6.f));
    m(3, 3) = 0.f;
    EXPECT_EQ(m.MultiplyPoint(Vector3(2.f, 4.f, 6.f)), Vector3(2.f, 4.f, 6.f)) << "w = 0: no divide, no NaN";
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 m = Matrix4x4::Ortho(-4.f, 4.f, -3.f, 3.f, 0.3f, 1000.f);
    // The camera looks along -z, so the near plane is at z = -0.3 and maps to -1, and the far
    // plane at z = -1000 maps to 1.
    EXPECT_EQ(m.MultiplyPoint(Vector3(4.f, 3.f, -0.3f)), Vector3(1.f, 1.f, -1.f));
    EXPECT_EQ(m.MultiplyPoint(Vector3(-4.f, -3.f, -1000.f)), Vector3(-1.f, -1.f, 1.f));
    // Halfway values: 500.15 is the mean of 0.3 and 1000 and gives 0, and 1.5 is half of the top
    // edge 3 and gives 0.5.
    EXPECT_EQ(m.MultiplyPoint(Vector3(0.f, 1.5f, -500.15f)), Vector3(0.f, 0.5f, 0.f));
    EXPECT_EQ(Matrix4x4::Ortho(1.f, 1.f, -1.f, 1.f, 0.f, 1.f), Matrix4x4::identity);
}

}  // namespace
}  // namespace Engine
