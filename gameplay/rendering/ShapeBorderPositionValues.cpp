/*
 * Computes the centre and half-diagonal once, at construction; corners (-50, -25) and (50, 25)
 * give (0, 0) and sqrt(2500 + 625), about 55.9.
 */
#include "gameplay/rendering/ShapeBorderPositionValues.h"

#include <cmath>

namespace CoreFramework::RenderingModule::Shapes {

ShapeBorderPositionValues::ShapeBorderPositionValues(Engine::Vector2 min, Engine::Vector2 max)
    : _maxValues(max), _minValues(min), _center((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f) {
    const float dx = max.x - _center.x;
    const float dy = max.y - _center.y;
    _offset = std::fabs(std::sqrt(dx * dx + dy * dy));
}

}  // namespace CoreFramework::RenderingModule::Shapes
