/*
 * Keeps a mesh's triangles and per-vertex lists in step with its vertices, so that code indexing
 * one by another stays in range. Vertices come first: the other setters measure against the
 * current vertex list and refuse what doesn't fit it, while SetVertices drops existing lists that
 * no longer fit. Bounds are refreshed with each vertex change, but normals change only through
 * SetNormals, RecalculateNormals or a drop.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

template <class T>
bool Mesh::CheckLength(const std::vector<T>& values, const char* what) const {
    // An empty list passes, which is how a caller removes an optional list.
    if (values.empty() || values.size() == _vertices.size()) return true;
    Log::Error(std::string("[Mesh] '") + name() + "': " + what + " has " + std::to_string(values.size()) +
                   " entries for " + std::to_string(_vertices.size()) + " vertices",
               this);
    return false;
}

void Mesh::MoveVertices(std::span<const Vector3> positions) {
    if (positions.size() != _vertices.size()) {
        Log::Error("[Mesh] MoveVertices: " + std::to_string(positions.size()) + " positions for " +
                   std::to_string(_vertices.size()) + " vertices; the mesh keeps its own");
        return;
    }
    // The count is unchanged, so triangles and per-vertex lists stay valid; normals keep their old
    // values until recalculated.
    std::copy(positions.begin(), positions.end(), _vertices.begin());
    RecalculateBounds();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    const std::size_t count = _vertices.size();
    auto fit = [count](auto& list) {
        // Any other length drops the list, so growing the mesh clears it just as shrinking does.
        // With an equal count the old entries stay, now paired with the new vertices.
        if (list.size() != count) list.clear();
    };
    fit(_uv);
    fit(_normals);
    fit(_tangents);
    fit(_colors);
    const bool inRange = std::all_of(_triangles.begin(), _triangles.end(),
                                     [count](int index) { return index >= 0 && static_cast<std::size_t>(index) < count; });
    // One bad index clears the whole list, not just its triangle: going from 3 vertices to 2 with
    // triangle 0, 1, 2 leaves none.
    if (!inRange) _triangles.clear();
    RecalculateBounds();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (CheckLength(uv, "uv")) _uv = std::move(uv);
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (CheckLength(normals, "normals")) _normals = std::move(normals);
}
void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (CheckLength(tangents, "tangents")) _tangents = std::move(tangents);
}
void Mesh::SetColors(std::vector<Color> colors) {
    if (CheckLength(colors, "colors")) _colors = std::move(colors);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    // Both checks run before the assignment, so a refused list leaves the old triangles whole. An
    // empty list passes both and removes every triangle.
    if (triangles.size() % 3 != 0) {
        Log::Error("[Mesh] '" + name() + "': the triangle list length must be a multiple of 3", this);
        return;
    }
    const int count = vertexCount();
    if (std::any_of(triangles.begin(), triangles.end(), [count](int index) { return index < 0 || index >= count; })) {
        Log::Error("[Mesh] '" + name() + "': a triangle names a vertex out of range (" + std::to_string(count) +
                       " vertices)",
                   this);
        return;
    }
    _triangles = std::move(triangles);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3::zero);
    for (std::size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(_triangles[t]);
        const auto b = static_cast<std::size_t>(_triangles[t + 1]);
        const auto c = static_cast<std::size_t>(_triangles[t + 2]);
        // Left unnormalised: the length of the cross product is twice the triangle's area, so
        // larger triangles pull a shared vertex's normal further their way.
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
    _normals = std::move(normals);
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 low = _vertices.front(), high = _vertices.front();
    for (const Vector3& v : _vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    _bounds.SetMinMax(low, high);
}

void Mesh::Clear() {
    _vertices.clear();
    _uv.clear();
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    _triangles.clear();
    _bounds = Bounds();
}

}  // namespace Engine
