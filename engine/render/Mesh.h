#pragma once

#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// Triangles over a vertex list, with optional per-vertex texture coordinates, normals, tangents and
// colours. Every per-vertex list is either empty or as long as the vertex list; a list of another
// length, or triangles naming a vertex that does not exist, is refused with an error and the mesh
// keeps what it had. Bounds follow the vertices.
class Mesh : public Object {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    // Shortening the vertex list drops the triangles and per-vertex lists that no longer fit.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    // Moves the existing vertices to `positions` in place, allocating nothing (for meshes that
    // follow moving points every frame); a list of another length is refused with an error.
    void MoveVertices(std::span<const Vector3> positions);

    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUVs(std::vector<Vector2> uv);
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return _tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);

    // Three vertex indices a triangle.
    const std::vector<int>& triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles);

    // Normals from the triangles: each vertex gets the normalised sum of its triangles' face normals.
    void RecalculateNormals();
    void RecalculateBounds();
    Bounds bounds() const { return _bounds; }

    // Removes every vertex, triangle and per-vertex list.
    void Clear();

private:
    template <class T>
    bool CheckLength(const std::vector<T>& values, const char* what) const;

    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Bounds _bounds;
};

}  // namespace Engine
