#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws a band of varying width through a list of points (in world space, or in the object's
// space without useWorldSpace), coloured from startColor to endColor along its length. Corners are
// mitred; with loop the last point joins the first.
class LineRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<LineRenderer>& t);

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with copies of the last point (or the origin), shrinks from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Ignored outside 0 .. positionCount - 1.
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    Bounds bounds() const override;
    void Draw(DrawContext& context, const Matrix4x4& worldToScreen) const override;

private:
    std::vector<Vector3> _positions;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::white;
    Color _endColor = Color::white;
    bool _useWorldSpace = true;
    bool _loop = false;
};

}  // namespace Engine
