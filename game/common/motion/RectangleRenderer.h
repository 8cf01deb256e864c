#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::RectangleRenderer {

// Draws a flat four-cornered band between four transforms (1 bottom left, 2 bottom right, 3 top
// left, 4 top right): when it starts it builds a mesh at the corners' world positions and a
// material of _shader in _color; after every frame's updates the mesh corners follow the
// transforms. World positions are the mesh's coordinates, so the renderer's own object stays at
// the world origin, unrotated and unscaled. Mesh and material belong to this component.
class RectangleRenderer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RectangleRenderer>& t);

    void Start() override;
    void LateUpdate() override;

    Engine::Color MeshColor() const { return _color; }
    void SetMeshColor(Engine::Color color);
    void SetTransformPoint1(Engine::Transform* corner) { _transformPoint1 = corner; }
    void SetTransformPoint2(Engine::Transform* corner) { _transformPoint2 = corner; }
    void SetTransformPoint3(Engine::Transform* corner) { _transformPoint3 = corner; }
    void SetTransformPoint4(Engine::Transform* corner) { _transformPoint4 = corner; }
    const Engine::Mesh* mesh() const { return _mesh.get(); }

private:
    // Reads the corner transforms' world positions into _corners.
    void ReadCorners();

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::Shader> _shader;
    Engine::Color _color{1, 1, 1, 1};
    Engine::Ref<Engine::Transform> _transformPoint1;
    Engine::Ref<Engine::Transform> _transformPoint2;
    Engine::Ref<Engine::Transform> _transformPoint3;
    Engine::Ref<Engine::Transform> _transformPoint4;
    std::array<Engine::Vector3, 4> _corners{};
    std::unique_ptr<Engine::Mesh> _mesh;
    std::unique_ptr<Engine::Material> _material;
};

}  // namespace Curova::Common::RectangleRenderer
