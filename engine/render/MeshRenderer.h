#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter on the same object with its material: texture coordinates
// default to 0 and vertex colours to white.
class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& t);

    Bounds bounds() const override;
    void Draw(DrawContext& context, const Matrix4x4& worldToScreen) const override;
};

}  // namespace Engine
