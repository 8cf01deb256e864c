/*
 * Builds, inverts, splits and prints 4x4 matrices. Products, determinants and general inverses are
 * converted to GLM and back, while the transform builders write rows or columns directly from the
 * rotation's axes. Reading the rotation and reading the scale both go through one decomposition,
 * so the two results fit together. Inverses are checked for NaN and infinity before they are
 * returned, with the zero matrix as the answer on failure.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <ostream>

#include <glm/ext/matrix_double4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Detail/Format.h"
#include "engine/math/Detail/Glm.h"
#include "engine/math/Detail/Rotation.h"

namespace Engine {
namespace {

// A mirroring cannot be expressed as a rotation, so it is held as a negative scale.x.
struct RotationAndScale {
    Quaternion rotation;
    Vector3 scale;
};

// A unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    // The cross product shrinks to zero as v nears the forward axis. Below a length of about 0.001
    // (1e-6 squared) its direction is unreliable, so right is used instead.
    const Vector3 p = Vector3::Cross(Vector3::forward, v);
    return (p.sqrMagnitude() > 1e-6f ? p : Vector3::Cross(v, Vector3::right)).normalized();
}

// Splits the upper 3x3 part into a rotation and per-axis scales. The axes are made orthonormal in
// order x, y, z; a zero axis is rebuilt from the others, so a zero z scale leaves x and y intact.
RotationAndScale Decompose(const Matrix4x4& m) {
    Vector3 c0 = m.GetColumn(0);
    const Vector3 c1 = m.GetColumn(1);
    const Vector3 c2 = m.GetColumn(2);
    Vector3 scale{c0.magnitude(), c1.magnitude(), c2.magnitude()};
    // The triple product is the determinant of the 3x3 part. Negating the x axis together with its
    // scale leaves their product unchanged but makes the basis right-handed. A scale of (1, -1, 1)
    // therefore reads back as (-1, 1, 1) with an extra half turn about z.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.f) {
        scale.x = -scale.x;
        c0 = -c0;
    }

    Vector3 x = c0.normalized();
    if (x.sqrMagnitude() == 0.f) x = Vector3::Cross(c1, c2).normalized();
    // Still zero when y and z are parallel or missing as well: any perpendicular of a remaining
    // axis will do, or right if there is none.
    if (x.sqrMagnitude() == 0.f) {
        const Vector3 other = c1.sqrMagnitude() > 0.f ? c1.normalized() : c2.normalized();
        x = other.sqrMagnitude() > 0.f ? AnyPerpendicular(other) : Vector3::right;
    }
    // Subtracting the part along x makes y perpendicular to it, which discards any shear.
    Vector3 y = (c1 - x * Vector3::Dot(c1, x)).normalized();
    if (y.sqrMagnitude() == 0.f) y = Vector3::Cross(c2, x).normalized();
    if (y.sqrMagnitude() == 0.f) y = AnyPerpendicular(x);
    // z is derived from x and y rather than from c2, so the basis stays right-handed even when c2
    // is zero.
    return {Detail::QuaternionFromBasis(x, y, Vector3::Cross(x, y)), scale};
}

bool AllFinite(const Matrix4x4& m) {
    for (float value : m.values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

}  // namespace

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1.f};
    if (result.w == 0.f) return result;
    return {result.x / result.w, result.y / result.w, result.z / result.w};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Double precision keeps nearly singular but valid matrices (tiny scales) invertible.
    const glm::dmat4 m{Detail::ToGlm(*this)};
    const double det = glm::determinant(m);
    // A uniform scale of 1e-20 has determinant 1e-60, which is zero as a float but not as a
    // double.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    const Matrix4x4 result = Detail::FromGlm(glm::mat4{glm::inverse(m)});
    // The narrowing to float can overflow even when the double inverse exists: a scale of 1e-39
    // inverts to 1e39, beyond the float range.
    return AllFinite(result) ? result : zero;
}

float Matrix4x4::determinant() const {
    // The result is narrowed to float, so it can read 0 for a matrix that inverse() still inverts.
    return static_cast<float>(glm::determinant(glm::dmat4{Detail::ToGlm(*this)}));
}

Quaternion Matrix4x4::rotation() const {
    return Decompose(*this).rotation;
}

Vector3 Matrix4x4::lossyScale() const {
    return Decompose(*this).scale;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Detail::RotationColumns r = Detail::ColumnsOf(rotation);
    // Scaling the columns of the rotation equals multiplying by the scale on the right, so scale
    // acts first.
    return {Vector4{r.x * scale.x}, Vector4{r.y * scale.y}, Vector4{r.z * scale.z},
            Vector4{position.x, position.y, position.z, 1.f}};
}

Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    auto inverseOrZero = [](float s) { return s == 0.f ? 0.f : 1.f / s; };
    const Detail::RotationColumns r = Detail::ColumnsOf(rotation);
    // (T R S)^-1 = S^-1 R^T T^-1: row i of the 3x3 part is rotation column i over scale i.
    Matrix4x4 result;
    result.SetRow(0, Vector4{r.x * inverseOrZero(scale.x)});
    result.SetRow(1, Vector4{r.y * inverseOrZero(scale.y)});
    result.SetRow(2, Vector4{r.z * inverseOrZero(scale.z)});
    // The rows must be in place first, since this multiplies by them, and column 3 comes last
    // because SetRow writes it too. With no rotation, scale 2 and position 4, the factor is 0.5
    // and the translation -2, so 10 maps back to 3.
    const Vector3 translation = -result.MultiplyVector(position);
    result.SetColumn(3, Vector4{translation.x, translation.y, translation.z, 1.f});
    return AllFinite(result) ? result : zero;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    return TRS(Vector3::zero, q, Vector3::one);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return identity;
    Matrix4x4 result;
    result(0, 0) = 2.f / (right - left);
    result(1, 1) = 2.f / (top - bottom);
    // Negative because the camera looks along -z. With zNear 1 and zFar 3 the factor is -1 and the
    // offset -2, so z = -1 maps to -1 and z = -3 to 1.
    result(2, 2) = -2.f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            text += Detail::FormatFixed((*this)(row, column), 5);
            text += column < 3 ? '\t' : '\n';
        }
    }
    return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return Detail::FromGlm(Detail::ToGlm(a) * Detail::ToGlm(b));
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        // No newline is written: the leading space separates the rows on a single line.
        out << (row == 0 ? "[" : " [");
        for (int column = 0; column < 4; ++column) {
            if (column > 0) out << ", ";
            Detail::WriteShortest(out, m(row, column));
        }
        out << ']';
    }
    return out;
}

}  // namespace Engine
