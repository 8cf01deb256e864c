#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A vertex of geometry before it is placed on the screen: a position in the space of whoever
// made it, a texture coordinate and a colour.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::white;
};

// Triangles (three indices each) over vertices. Geometry is handed to the drawing with the matrix
// that takes its positions to the screen.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends a quad of corners bottom-left, bottom-right, top-left, top-right as two triangles.
    void AddQuad(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topLeft, const Vertex& topRight);
};

// A vertex on the screen: pixels from the bottom-left corner, a colour that tints the texture
// (and carries the alpha), a texture coordinate in 0..1 (repeat is already resolved).
struct DrawVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// One call to the backend: triangles with one texture (or none) blended over what is drawn.
// Consecutive draws with the same texture and clip arrive as one call of several pieces.
struct DrawCommand {
    // What one renderer or graphic added: its vertices and its indices (which count from the
    // start of the call's vertices).
    struct Piece {
        InstanceHandle source = kNoHandle;  // the renderer or graphic that asked for it
        std::size_t firstVertex = 0, vertexCount = 0;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    InstanceHandle texture = kNoHandle;  // kNoHandle: untextured
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::optional<Rect> clip;  // screen pixels; outside it nothing is drawn
    std::vector<Piece> pieces;  // in draw order

    void Clear() {
        vertices.clear();
        indices.clear();
        pieces.clear();
    }
};

}  // namespace Engine
