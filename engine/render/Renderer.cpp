/*
 * Holds what renderers have in common: registration with the render system while enabled, the
 * choice between a shared and a private material, and the settings and world box their drawing
 * uses.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("material", &Renderer::_material)
        .Field("sortingLayer", &Renderer::_sortingLayer)
        .Field("sortingOrder", &Renderer::_sortingOrder);
}

Renderer::~Renderer() = default;

// Drops the private copy, unless the material passed in is that copy, which must stay alive.
void Renderer::SetSharedMaterial(Material* material) {
    _material = material;
    if (_instance != nullptr && material != _instance.get()) _instance.reset();
}

// Copies again when _material no longer points at the private copy, for example after content set
// the field. Otherwise repeated calls return the same copy.
Material* Renderer::material() {
    if (_instance == nullptr || _material.Get() != _instance.get()) {
        Material* shared = _material.Get();
        _instance = shared != nullptr ? Material::Copy(*shared) : std::make_unique<Material>(Shader::Find("Sprites/Default"));
        _material = _instance.get();
    }
    return _instance.get();
}

void Renderer::SetSortingLayerID(int id) { _sortingLayer.Assign(id, this); }
void Renderer::SetSortingLayerName(const std::string& name) { _sortingLayer.Assign(name, this); }

void Renderer::OnEnable() { RenderSystem::Current().Register(*this); }
void Renderer::OnDisable() { RenderSystem::Current().Unregister(*this); }

DrawSettings Renderer::Settings() const {
    DrawSettings settings;
    settings.material = _material.Get();
    // Points into this renderer, so the settings must not outlive it.
    settings.block = _block.isEmpty() ? nullptr : &_block;
    settings.source = this;
    return settings;
}

// Absolute matrix entries give the tightest axis-aligned box: extents (2, 1, 0) turned 90 degrees
// about z become (1, 2, 0).
Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        extents[row] = std::fabs(toWorld(row, 0)) * local.extents.x + std::fabs(toWorld(row, 1)) * local.extents.y +
                       std::fabs(toWorld(row, 2)) * local.extents.z;
    }
    return Bounds(toWorld.MultiplyPoint3x4(local.center), extents * 2.f);
}

}  // namespace Engine
