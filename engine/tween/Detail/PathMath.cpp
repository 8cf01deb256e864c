/*
 * Turns waypoints into a curve that can be read at constant speed. BuildPath samples the curve and
 * stores the running length at each sample; EvaluatePath finds a distance in that table and maps
 * it back to a segment and a local t. BuildPath must run first, and again once the type,
 * resolution or waypoints change.
 */
#include "engine/tween/Detail/PathMath.h"

#include <algorithm>

namespace Engine::Tween::Detail {
namespace {

// Point at `t` in [0, 1] of segment `segment` (from points[segment] to points[segment + 1]).
// Catmull-Rom ends borrow a mirrored neighbour, so the curve leaves and reaches them straight.
Vector3 SegmentPoint(const PathData& path, std::size_t segment, float t) {
    const std::vector<Vector3>& p = path.points;
    const Vector3 p1 = p[segment];
    const Vector3 p2 = p[segment + 1];
    if (path.type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    const Vector3 p0 = segment > 0 ? p[segment - 1] : p1 * 2.f - p2;
    const Vector3 p3 = segment + 2 < p.size() ? p[segment + 2] : p2 * 2.f - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

int Resolution(const PathData& path) {
    return std::max(1, path.resolution);
}

}  // namespace

void BuildPath(PathData& path, Vector3 start, bool relative) {
    path.points.clear();
    path.points.push_back(start);
    for (const Vector3& waypoint : path.waypoints)
        path.points.push_back(relative ? start + waypoint : waypoint);
    path.lengths.clear();
    path.lengths.push_back(0.f);
    const int resolution = Resolution(path);
    float total = 0.f;
    Vector3 previous = start;
    // Each segment adds `resolution` entries after the leading 0, so the step from entry i to i +
    // 1 lies in segment i / resolution. EvaluatePath relies on that.
    for (std::size_t segment = 0; segment + 1 < path.points.size(); ++segment) {
        for (int k = 1; k <= resolution; ++k) {
            const Vector3 point = SegmentPoint(path, segment, static_cast<float>(k) / resolution);
            total += Vector3::Distance(previous, point);
            path.lengths.push_back(total);
            previous = point;
        }
    }
}

Vector3 EvaluatePath(const PathData& path, float progress) {
    const float total = path.lengths.back();
    if (path.points.size() < 2 || total <= 0.f) return path.points.back();
    const float distance = std::clamp(progress, 0.f, 1.f) * total;
    const auto upper = std::upper_bound(path.lengths.begin(), path.lengths.end(), distance);
    // lengths[0] is 0 and distance is not negative, so `upper` is past the first entry and the
    // subtraction cannot wrap. At progress 1 `upper` is the end, and the last point is returned.
    const std::size_t sample = static_cast<std::size_t>(upper - path.lengths.begin()) - 1;
    if (sample + 1 >= path.lengths.size()) return path.points.back();
    const float sampleLength = path.lengths[sample + 1] - path.lengths[sample];
    const float within = sampleLength > 0.f ? (distance - path.lengths[sample]) / sampleLength : 0.f;
    const std::size_t resolution = static_cast<std::size_t>(Resolution(path));
    // With resolution 10, sample 13 and within 0.5 give segment 1 and t = (3 + 0.5) / 10 = 0.35.
    const std::size_t segment = sample / resolution;
    const float t = (static_cast<float>(sample % resolution) + within) / static_cast<float>(resolution);
    return SegmentPoint(path, segment, t);
}

}  // namespace Engine::Tween::Detail
