/*
 * Turns a list of points into a flat band of triangles, with two vertices per point, and hands it
 * to the draw context with a matrix to the screen. The width is laid out in the x and y of the
 * points' own space, before that matrix applies. The bounds and the drawing read the same points
 * and widths and pick world or object space by the same flag.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawContext.h"

namespace Engine {
namespace {

// The direction between the points turned a quarter to the left, ignoring z: going along (1, 0)
// gives (0, 1).
Vector2 Perpendicular(Vector3 from, Vector3 to) {
    const Vector2 d = Vector2(to.x - from.x, to.y - from.y).normalized();
    return {-d.y, d.x};
}

}  // namespace

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("startWidth", &LineRenderer::_startWidth)
        .Field("endWidth", &LineRenderer::_endWidth)
        .Field("startColor", &LineRenderer::_startColor)
        .Field("endColor", &LineRenderer::_endColor)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("loop", &LineRenderer::_loop);
}

// A negative count empties the list.
void LineRenderer::SetPositionCount(int count) {
    const Vector3 fill = _positions.empty() ? Vector3::zero : _positions.back();
    _positions.resize(static_cast<std::size_t>(std::max(0, count)), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? _positions[static_cast<std::size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) _positions[static_cast<std::size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
    if (_positions.empty()) return Bounds(transform().position(), Vector3::zero);
    Bounds local(_positions.front(), Vector3::zero);
    for (const Vector3& p : _positions) local.Encapsulate(p);
    // Uses the larger width because the band may be widest at either end.
    local.Expand(std::max(_startWidth, _endWidth));
    return _useWorldSpace ? local : WorldBounds(local);
}

void LineRenderer::Draw(DrawContext& context, const Matrix4x4& worldToScreen) const {
    std::vector<Vector3> points = _positions;
    if (_loop && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;
    std::vector<float> along(points.size(), 0.f);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    // When all points coincide the length is 0; dividing by 1 instead keeps t at 0.
    const float length = along.back() > 0 ? along.back() : 1.f;

    Geometry& geometry = context.NewGeometry();
    const std::size_t last = points.size() - 1;
    // The list already holds the repeated first point here, so a loop of three points has four
    // entries.
    const bool closed = _loop && points.size() > 3;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // In a closed line the first and last entries are the same point, so their neighbours are
        // taken from beyond the duplicate. At an open end the point stands in for its missing
        // neighbour.
        const Vector3 previous = i > 0 ? points[i - 1] : (closed ? points[last - 1] : points[i]);
        const Vector3 next = i < last ? points[i + 1] : (closed ? points[1] : points[i]);
        const Vector2 before = Perpendicular(previous, points[i]);
        const Vector2 after = Perpendicular(points[i], next);
        // An open line's ends use the direction of their only segment.
        Vector2 miter = before;
        float cosine = 1.f;
        if (!closed && i == 0) {
            miter = after;
        } else if (closed || i != last) {
            // The corner's offset points halfway between the two perpendiculars and is lengthened
            // by 1 / cosine to keep the band's width. At a right angle the cosine is 0.707, so a
            // half width of 0.1 becomes 0.141; the floor of 0.25 allows at most four times the
            // half width.
            miter = (before + after).normalized();
            // A line that doubles back has opposite perpendiculars, which cancel out.
            if (miter == Vector2::zero) miter = before;
            cosine = std::max(Vector2::Dot(miter, before), 0.25f);  // limits the mitre of sharp corners
        }
        const float t = along[i] / length;
        const float halfWidth = (_startWidth + (_endWidth - _startWidth) * t) * 0.5f / cosine;
        const Color color = Color::Lerp(_startColor, _endColor, t);
        const Vector3 offset(miter.x * halfWidth, miter.y * halfWidth, 0);
        geometry.vertices.push_back({points[i] - offset, Vector2(t, 0), color});
        geometry.vertices.push_back({points[i] + offset, Vector2(t, 1), color});
        if (i > 0) {
            // The index of this point's first vertex. For i = 1 the triangles are 0, 1, 2 and 1,
            // 3, 2, joining it to the previous pair.
            const int b = static_cast<int>(2 * i);
            geometry.indices.insert(geometry.indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    const Matrix4x4 toScreen = _useWorldSpace ? worldToScreen : worldToScreen * transform().localToWorldMatrix();
    context.Draw(geometry, toScreen, Settings());
}

}  // namespace Engine
