#pragma once

#include <array>
#include <cassert>
#include <iosfwd>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// A 4x4 transformation matrix acting on column vectors (M * v), stored column-major: element
// (row, column) is values[column * 4 + row], the layout GLM and OpenGL use. A TRS matrix
// applies scale, then rotation, then translation.
//
// Scales with a zero component (a z scale of 0 is common in 2D content) make a matrix singular:
// it still maps points (MultiplyPoint3x4 and friends), inverse() gives the zero matrix, and
// InverseTRS() gives the inverse that collapses the zero axis instead, for mapping 2D points back.
// No operation turns a zero scale into NaN or infinity.
struct Matrix4x4 {
    std::array<float, 16> values{1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f,
                                 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f};

    // Identity by default.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : values{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                 column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Row and column in [0, 3].
    constexpr float& operator()(int row, int column) { return values[Index(row, column)]; }
    constexpr float operator()(int row, int column) const { return values[Index(row, column)]; }
    // Column-major index in [0, 15].
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 16 && "Matrix4x4 index must be in [0, 15] (column * 4 + row)");
        return values[static_cast<std::size_t>(index)];
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 16 && "Matrix4x4 index must be in [0, 15] (column * 4 + row)");
        return values[static_cast<std::size_t>(index)];
    }

    constexpr Vector4 GetColumn(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }
    constexpr void SetColumn(int column, Vector4 v) {
        for (int row = 0; row < 4; ++row) (*this)(row, column) = v[row];
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr void SetRow(int row, Vector4 v) {
        for (int column = 0; column < 4; ++column) (*this)(row, column) = v[column];
    }
    // The translation part (column 3).
    constexpr Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }

    // The point transformed by the full matrix with the projective divide by w (skipped when w is 0).
    Vector3 MultiplyPoint(Vector3 point) const;
    // The point transformed by the affine part (the bottom row is taken as 0 0 0 1): the fast path
    // for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + GetPosition(); }
    // The direction transformed by the upper 3x3 part (no translation).
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& m = *this;
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    }

    // The inverse; the zero matrix when this matrix is singular or its inverse overflows a float.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) result.SetColumn(row, GetRow(row));
        return result;
    }
    float determinant() const;
    // The rotation of the upper 3x3 part with scale removed. With a zero scale axis the missing axis
    // is rebuilt from the others; with a mirroring (negative determinant) the x axis is flipped first.
    Quaternion rotation() const;
    // The lengths of the three axes; x is negative when the matrix mirrors (negative determinant),
    // so that TRS(GetPosition(), rotation(), lossyScale()) rebuilds any matrix without shear.
    Vector3 lossyScale() const;

    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        *this = TRS(position, rotation, scale);
    }
    // The inverse of TRS(position, rotation, scale), where a zero scale component inverts to 0
    // (the axis collapses instead of the whole matrix becoming zero).
    static Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v) {
        Matrix4x4 result;
        result.SetColumn(3, Vector4{v.x, v.y, v.z, 1.f});
        return result;
    }
    static Matrix4x4 Rotate(Quaternion q);
    static constexpr Matrix4x4 Scale(Vector3 v) {
        Matrix4x4 result;
        result(0, 0) = v.x;
        result(1, 1) = v.y;
        result(2, 2) = v.z;
        return result;
    }
    // An orthographic projection like glOrtho: camera space looks along -z, and the box
    // [left, right] x [bottom, top] x [-zNear, -zFar] maps to [-1, 1] on every axis. An empty box
    // (left == right, bottom == top or zNear == zFar) yields the identity.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Four rows of four values with five decimals, tab-separated, each row ending in a newline.
    std::string ToString() const;

    // Applies b first, then a.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return m.GetColumn(0) * v.x + m.GetColumn(1) * v.y + m.GetColumn(2) * v.z + m.GetColumn(3) * v.w;
    }
    // Column by column with Vector4's approximate ==.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int column = 0; column < 4; ++column) {
            if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
        }
        return true;
    }
    // Writes the rows at full precision, for diagnostics.
    friend std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

private:
    static constexpr std::size_t Index(int row, int column) {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4 &&
               "Matrix4x4 row and column must be in [0, 3]");
        return static_cast<std::size_t>(column * 4 + row);
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4{}, Vector4{}, Vector4{}, Vector4{}};

}  // namespace Engine
