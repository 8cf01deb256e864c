#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Tutorial::Scalers {

// Sizes objects to _defaultTargetScale times the current multiplier.
class ScaleMultiplier : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScaleMultiplier>& t);

    void SetMultiplie(float multiplier) { _multipliedValued = multiplier; }
    // The object's local scale becomes (multiplier x default x, multiplier x default y, 0): the z
    // scale is 0, as the hint's data expects.
    void SetScale(Engine::GameObject* target);

    float Multiplier() const { return _multipliedValued; }

private:
    Engine::Vector2 _defaultTargetScale{1, 1};
    float _multipliedValued = 1;
};

}  // namespace Curova::Tutorial::Scalers
