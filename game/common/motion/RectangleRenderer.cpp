/*
 * Builds a four-vertex mesh and its material once in Start, then moves the vertices every
 * LateUpdate. Corner order is shared by the vertices, the UVs and the triangle indices, so a
 * change to one has to be made in the others.
 */
#include "game/common/motion/RectangleRenderer.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common::RectangleRenderer {

void RectangleRenderer::Reflect(Engine::TypeBuilder<RectangleRenderer>& t) {
    t.Field("_meshRenderer", &RectangleRenderer::_meshRenderer)
        .Field("_meshFilter", &RectangleRenderer::_meshFilter)
        .Field("_shader", &RectangleRenderer::_shader)
        .Field("_color", &RectangleRenderer::_color)
        .Field("_transformPoint1", &RectangleRenderer::_transformPoint1)
        .Field("_transformPoint2", &RectangleRenderer::_transformPoint2)
        .Field("_transformPoint3", &RectangleRenderer::_transformPoint3)
        .Field("_transformPoint4", &RectangleRenderer::_transformPoint4)
        .Method("SetMeshColor", &RectangleRenderer::SetMeshColor);
}

void RectangleRenderer::Start() {
    _mesh = std::make_unique<Engine::Mesh>();
    ReadCorners();
    _mesh->SetVertices({_corners.begin(), _corners.end()});
    _mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    _mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    // Two triangles share the diagonal between corners 2 and 3. Both wind clockwise seen from
    // negative z, the side the normals face.
    _mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    if (auto* filter = _meshFilter.Get()) filter->SetSharedMesh(_mesh.get());
    _material = std::make_unique<Engine::Material>(_shader.Get());
    _material->SetColor(_color);
    if (auto* renderer = _meshRenderer.Get()) renderer->SetSharedMaterial(_material.get());
}

void RectangleRenderer::LateUpdate() {
    // Skips the work before Start has made the mesh, or when there is no filter to show it.
    if (_mesh == nullptr || !_meshFilter) return;
    ReadCorners();
    _mesh->MoveVertices(_corners);
}

// Works before Start too: the colour is kept in _color, and Start gives it to the new material.
void RectangleRenderer::SetMeshColor(Engine::Color color) {
    _color = color;
    if (_material != nullptr) _material->SetColor(color);
}

// A corner whose transform is missing or gone stays at the world origin.
void RectangleRenderer::ReadCorners() {
    const Engine::Ref<Engine::Transform>* points[] = {&_transformPoint1, &_transformPoint2, &_transformPoint3, &_transformPoint4};
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        const Engine::Transform* point = points[i]->Get();
        _corners[i] = point != nullptr ? point->position() : Engine::Vector3::zero;
    }
}

}  // namespace Curova::Common::RectangleRenderer
