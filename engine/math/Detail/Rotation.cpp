#include "engine/math/Detail/Rotation.h"

#include <cmath>

namespace Engine::Detail {

RotationColumns ColumnsOf(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{1.f - 2.f * (yy + zz), 2.f * (xy + wz), 2.f * (xz - wy)},
            {2.f * (xy - wz), 1.f - 2.f * (xx + zz), 2.f * (yz + wx)},
            {2.f * (xz + wy), 2.f * (yz - wx), 1.f - 2.f * (xx + yy)}};
}

Quaternion QuaternionFromBasis(Vector3 x, Vector3 y, Vector3 z) {
    // Element m_rc of the matrix is column c's component r. Take the largest of w, x, y, z from the
    // diagonal so that the division below is well conditioned.
    const float m00 = x.x, m11 = y.y, m22 = z.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.f) {
        const float s = std::sqrt(trace + 1.f) * 2.f;  // 4w
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;  // 4x
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;  // 4y
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;  // 4z
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace Engine::Detail
