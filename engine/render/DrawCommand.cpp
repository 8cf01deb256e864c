/*
 * Appends a quad's four corners and the six indices of its two triangles.
 */
#include "engine/render/DrawCommand.h"

namespace Engine {

void Geometry::AddQuad(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topLeft, const Vertex& topRight) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {bottomLeft, bottomRight, topLeft, topRight});
    // With four vertices already present the indices are 4, 6, 5 and 6, 7, 5; both triangles wind
    // the same way.
    indices.insert(indices.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
}

}  // namespace Engine
