/*
 * Feeds the mesh of the neighbouring MeshFilter to the draw context. Both the bounds and the
 * drawing look the mesh up anew on each call, so a mesh swapped on the filter counts from the next
 * call. Without a filter or a mesh nothing is drawn, and the bounds shrink to a point at the
 * object's position.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }

namespace {
const Mesh* MeshOf(const Component& component) {
    const auto* filter = component.GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}
}  // namespace

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = MeshOf(*this);
    return mesh != nullptr ? WorldBounds(mesh->bounds()) : Bounds(transform().position(), Vector3::zero);
}

void MeshRenderer::Draw(DrawContext& context, const Matrix4x4& worldToScreen) const {
    const Mesh* mesh = MeshOf(*this);
    if (mesh == nullptr) return;
    Geometry& geometry = context.NewGeometry();
    const auto& vertices = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    geometry.vertices.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Mesh keeps each optional list either empty or as long as the vertices, so testing for
        // empty is enough to make index i valid.
        geometry.vertices.push_back({vertices[i], uv.empty() ? Vector2::zero : uv[i], colors.empty() ? Color::white : colors[i]});
    }
    geometry.indices = mesh->triangles();
    // Applied right to left: local to world first, then world to screen.
    context.Draw(geometry, worldToScreen * transform().localToWorldMatrix(), Settings());
}

}  // namespace Engine
