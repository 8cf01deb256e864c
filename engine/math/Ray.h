#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A half-line from `origin` along `direction` (kept normalised).
class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction.normalized()) {}

    Vector3 origin() const { return _origin; }
    Vector3 direction() const { return _direction; }
    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin;
    Vector3 _direction = Vector3::forward;
};

}  // namespace Engine
