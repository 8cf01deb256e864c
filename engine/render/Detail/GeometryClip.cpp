/*
 * Cuts triangles along axis-aligned lines in texture-coordinate space, interpolating position and
 * colour at each cut. ForEachTriangle copies a triangle into a small polygon, ClipToRect trims
 * that by one edge after another, and AppendFan writes what is left as triangles again. Results
 * are appended while the input is still being read, so the output must be a different Geometry
 * from the input.
 */
#include "engine/render/Detail/GeometryClip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Detail {
namespace {

// A convex polygon being clipped; a triangle cut by four lines has at most seven corners.
struct Polygon {
    std::array<Vertex, 10> corners;
    int count = 0;
};

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part where sign * (uv[axis] - limit) >= 0.
Polygon ClipAgainst(const Polygon& in, int axis, float limit, float sign) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vertex& a = in.corners[static_cast<std::size_t>(i)];
        const Vertex& b = in.corners[static_cast<std::size_t>((i + 1) % in.count)];
        const float da = sign * (a.uv[axis] - limit);
        const float db = sign * (b.uv[axis] - limit);
        if (da >= 0) out.corners[static_cast<std::size_t>(out.count++)] = a;
        // The edge crosses the line, so a corner is added at the crossing. The signs differ here,
        // so da - db is not zero. With limit 0.5 and sign 1, an edge from 0.2 to 0.8 has da -0.3
        // and db 0.3, giving t = 0.5.
        if ((da >= 0) != (db >= 0)) out.corners[static_cast<std::size_t>(out.count++)] = Lerp(a, b, da / (da - db));
    }
    return out;
}

Polygon ClipToRect(Polygon polygon, Rect r) {
    polygon = ClipAgainst(polygon, 0, r.xMin(), 1.f);
    polygon = ClipAgainst(polygon, 0, r.xMax(), -1.f);
    polygon = ClipAgainst(polygon, 1, r.yMin(), 1.f);
    return ClipAgainst(polygon, 1, r.yMax(), -1.f);
}

void AppendFan(const Polygon& polygon, Vector2 uvShift, Geometry& out) {
    // Clipping can leave nothing, or just a point or an edge, none of which forms a triangle.
    if (polygon.count < 3) return;
    const int base = static_cast<int>(out.vertices.size());
    for (int i = 0; i < polygon.count; ++i) {
        Vertex v = polygon.corners[static_cast<std::size_t>(i)];
        v.uv -= uvShift;
        out.vertices.push_back(v);
    }
    // A fan from corner 0 covers the polygon because it is convex: four corners give (0, 1, 2) and
    // (0, 2, 3).
    for (int i = 1; i + 1 < polygon.count; ++i) {
        out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
    }
}

template <class Visit>
void ForEachTriangle(const Geometry& in, const Visit& visit) {
    const int count = static_cast<int>(in.vertices.size());
    for (std::size_t t = 0; t + 2 < in.indices.size(); t += 3) {
        const int a = in.indices[t], b = in.indices[t + 1], c = in.indices[t + 2];
        // A triangle with an index outside the vertex list is skipped and the rest still go
        // through.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        Polygon triangle;
        triangle.count = 3;
        triangle.corners[0] = in.vertices[static_cast<std::size_t>(a)];
        triangle.corners[1] = in.vertices[static_cast<std::size_t>(b)];
        triangle.corners[2] = in.vertices[static_cast<std::size_t>(c)];
        visit(triangle);
    }
}

}  // namespace

void ClipToUvRect(const Geometry& in, Rect uvRect, Geometry& out) {
    ForEachTriangle(in, [&](const Polygon& triangle) { AppendFan(ClipToRect(triangle, uvRect), Vector2::zero, out); });
}

void SplitAtUvCells(const Geometry& in, Geometry& out, int maxCells) {
    ForEachTriangle(in, [&](Polygon triangle) {
        Vector2 low = triangle.corners[0].uv, high = low;
        for (int i = 1; i < 3; ++i) {
            low = Vector2::Min(low, triangle.corners[static_cast<std::size_t>(i)].uv);
            high = Vector2::Max(high, triangle.corners[static_cast<std::size_t>(i)].uv);
        }
        const float x0 = std::floor(low.x), y0 = std::floor(low.y);
        // At least one cell per axis, or a triangle lying wholly on u = 2 (floor and ceil both 2)
        // would vanish. A span of 0.25 to 2.5 gives cells 0, 1 and 2.
        const float x1 = std::max(x0 + 1, std::ceil(high.x)), y1 = std::max(y0 + 1, std::ceil(high.y));
        if ((x1 - x0) * (y1 - y0) > static_cast<float>(maxCells)) {
            for (int i = 0; i < 3; ++i) {
                Vector2& uv = triangle.corners[static_cast<std::size_t>(i)].uv;
                uv = Vector2(Mathf::Clamp01(uv.x), Mathf::Clamp01(uv.y));
            }
            AppendFan(triangle, Vector2::zero, out);
            return;
        }
        for (float y = y0; y < y1; ++y) {
            for (float x = x0; x < x1; ++x) {
                // Subtracting the cell's corner moves the piece into 0..1: u = 1.3 in cell 1
                // becomes 0.3.
                AppendFan(ClipToRect(triangle, Rect(x, y, 1, 1)), Vector2(x, y), out);
            }
        }
    });
}

bool HasUvOutsideUnit(const Geometry& geometry) {
    return std::any_of(geometry.vertices.begin(), geometry.vertices.end(), [](const Vertex& v) {
        // Exactly 0 and 1 count as inside, so a quad showing the whole texture once needs no
        // splitting.
        return v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1;
    });
}

}  // namespace Engine::Detail
