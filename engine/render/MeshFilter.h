#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Holds the mesh that the MeshRenderer on the same object draws (and mesh colliders use).
class MeshFilter : public Component {
public:
    static void Reflect(TypeBuilder<MeshFilter>& t);

    Mesh* sharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }

private:
    Ref<Mesh> _mesh;
};

}  // namespace Engine
