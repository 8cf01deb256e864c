#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <utility>

#include "engine/math/Detail/Format.h"
#include "engine/math/Detail/Rotation.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Above this |dot| two rotations are so close that Slerp falls back to normalized Lerp.
constexpr float kSlerpLinearDot = 0.9995f;
// Directions shorter than this are treated as zero.
constexpr float kDirectionEpsilon = 1e-5f;

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Radians to degrees in [0, 360). A result within 1e-4 degrees below a full turn is rounding noise
// around 0 and reads as 0.
float ToWrappedDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / kPi), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    if (degrees > 360.0 - 1e-4) degrees = 0.0;
    return static_cast<float>(degrees);
}

// Half a turn about an axis perpendicular to the unit vector `from`: the basis axis along which
// `from` is shortest, crossed with `from`.
Quaternion HalfTurnPerpendicularTo(Vector3 from) {
    const float ax = std::fabs(from.x), ay = std::fabs(from.y), az = std::fabs(from.z);
    Vector3 basis = Vector3::forward;
    if (ax < ay) {
        if (ax < az) basis = Vector3::right;
    } else if (ay < az) {
        basis = Vector3::up;
    }
    const Vector3 axis = Vector3::Cross(basis, from).normalized();
    return {axis.x, axis.y, axis.z, 0.f};
}

}  // namespace

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) return identity;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vector3 Quaternion::eulerAngles() const {
    // With half angles a (about y), b (about x) and c (about z), q = qy * qx * qz expands to
    //   w + x = (cos b + sin b) cos(a - c)    y - z = (cos b + sin b) sin(a - c)
    //   w - x = (cos b - sin b) cos(a + c)    y + z = (cos b - sin b) sin(a + c)
    // Reading b from the two lengths and a +- c from the two angles stays accurate up to the gimbal
    // lock, where one length vanishes; every formula is also indifferent to the quaternion's length.
    const double qx = x, qy = y, qz = z, qw = w;
    const double plus = std::hypot(qw + qx, qy - qz);   // cos b + sin b, for b in [-45, 45] degrees
    const double minus = std::hypot(qw - qx, qy + qz);  // cos b - sin b
    if (plus + minus == 0.0) return Vector3::zero;

    double pitch = kPi / 2.0 - 2.0 * std::atan2(minus, plus);
    double sum = std::atan2(qy + qz, qw - qx);         // a + c
    double difference = std::atan2(qy - qz, qw + qx);  // a - c
    const double gimbal = 1e-6 * (plus + minus);
    if (minus <= gimbal) {  // x = 90: only y - z is defined; keep z at 0
        pitch = kPi / 2.0;
        sum = difference;
    } else if (plus <= gimbal) {  // x = -90: only y + z is defined
        pitch = -kPi / 2.0;
        difference = sum;
    }
    return {ToWrappedDegrees(pitch), ToWrappedDegrees(sum + difference), ToWrappedDegrees(sum - difference)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float sine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);  // sin(angle / 2)
    angle = 2.f * std::atan2(sine, q.w) * Mathf::Rad2Deg;
    axis = sine > 0.f ? Vector3{q.x / sine, q.y / sine, q.z / sine} : Vector3::right;
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    auto half = [](float degrees) {
        const double radians = static_cast<double>(degrees) * (kPi / 360.0);
        return std::pair{static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
    };
    const auto [sx, cx] = half(xDegrees);
    const auto [sy, cy] = half(yDegrees);
    const auto [sz, cz] = half(zDegrees);
    return Quaternion{0.f, sy, 0.f, cy} * Quaternion{sx, 0.f, 0.f, cx} * Quaternion{0.f, 0.f, sz, cz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.magnitude();
    if (length < kDirectionEpsilon) return identity;
    const double radians = static_cast<double>(degrees) * (kPi / 360.0);
    const float s = static_cast<float>(std::sin(radians)) / length;
    return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(radians))};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
    return dot > 1.f - kEqualDotEpsilon ? 0.f : std::acos(dot) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.f) b = Scaled(b, -1.f);
    return Normalize(Sum(Scaled(a, 1.f - t), Scaled(b, t)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.f) {
        b = Scaled(b, -1.f);
        dot = -dot;
    }
    if (dot > kSlerpLinearDot) return Normalize(Sum(Scaled(a, 1.f - t), Scaled(b, t)));
    const float theta = std::acos(Mathf::Min(dot, 1.f));
    const float sinTheta = std::sin(theta);
    const Quaternion result =
        Sum(Scaled(a, std::sin((1.f - t) * theta) / sinTheta), Scaled(b, std::sin(t * theta) / sinTheta));
    return Normalize(result);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.f) return identity;
    const Vector3 side = Vector3::Cross(upwards, z);
    const float sideLength = side.magnitude();
    if (sideLength < kDirectionEpsilon) return FromToRotation(Vector3::forward, z);
    const Vector3 x = side / sideLength;
    return Detail::QuaternionFromBasis(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    if (from.magnitude() < kDirectionEpsilon || to.magnitude() < kDirectionEpsilon) return identity;
    // In double: near the opposite direction 1 + cos(angle) cancels, and float would round a turn of
    // 179.99 degrees to an arbitrary half turn.
    const double fx = from.x, fy = from.y, fz = from.z;
    const double tx = to.x, ty = to.y, tz = to.z;
    const double lengths = std::sqrt((fx * fx + fy * fy + fz * fz) * (tx * tx + ty * ty + tz * tz));
    // The half-way quaternion: axis Cross(f, t) of length sin(angle), w = 1 + cos(angle), both
    // scaled by the product of the lengths.
    const double ax = fy * tz - fz * ty, ay = fz * tx - fx * tz, az = fx * ty - fy * tx;
    const double w = lengths + (fx * tx + fy * ty + fz * tz);
    const double sqrAxis = ax * ax + ay * ay + az * az;
    if (sqrAxis < 1e-24 * lengths * lengths && w < lengths) return HalfTurnPerpendicularTo(from.normalized());
    const double length = std::sqrt(sqrAxis + w * w);
    return {static_cast<float>(ax / length), static_cast<float>(ay / length), static_cast<float>(az / length),
            static_cast<float>(w / length)};
}

std::string Quaternion::ToString() const {
    return Detail::FormatTuple("(", {x, y, z, w}, 5);
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    Detail::WriteShortestTuple(out, "(", {q.x, q.y, q.z, q.w});
    return out;
}

}  // namespace Engine
