#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::RenderingModule::Shapes {

// A world-space rectangle: its corners, its centre and the distance from the centre to a corner
// (half the diagonal). World units.
class ShapeBorderPositionValues {
public:
    ShapeBorderPositionValues(Engine::Vector2 min, Engine::Vector2 max);

    Engine::Vector2 MaxValues() const { return _maxValues; }
    Engine::Vector2 MinValues() const { return _minValues; }
    Engine::Vector2 Center() const { return _center; }
    float Offset() const { return _offset; }

    friend bool operator==(const ShapeBorderPositionValues&, const ShapeBorderPositionValues&) = default;

private:
    Engine::Vector2 _maxValues;
    Engine::Vector2 _minValues;
    Engine::Vector2 _center;
    float _offset = 0;
};

}  // namespace CoreFramework::RenderingModule::Shapes
