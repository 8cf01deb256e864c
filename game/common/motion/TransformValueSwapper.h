#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Common {

enum class TransformValueType { Position = 0, Rotation = 1, Scale = 2 };

// Axes as flags: 3 is x and y, 5 x and z, 6 y and z; All (-1) every axis.
enum class Vector3CoordsType { XCoord = 1, YCoord = 2, ZCoord = 4, All = -1 };

// Mirrors one local value of _targetTransform (position, Euler angles or scale): SwapTransformValue
// notes it and writes it back with the chosen axes negated; ResetValueToDefault writes the noted
// value back. An unknown value type throws std::out_of_range.
class TransformValueSwapper : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TransformValueSwapper>& t);

    void SwapTransformValue();
    void ResetValueToDefault();

private:
    Engine::Vector3 Read(const Engine::Transform& target) const;
    void Write(Engine::Transform& target, Engine::Vector3 value) const;

    TransformValueType _transformValueToSwap = TransformValueType::Position;
    Vector3CoordsType _coordsToSwap = Vector3CoordsType::XCoord;
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector3 _cachedVector;
};

}  // namespace Common
