#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/IConditionalValueGetter.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Keeps a small object inside the screen: GetValue clamps each axis of a position so that a box
// of _boundSize's half size around it stays inside the screen bounds as they are now (the box's
// centre, set from _targetTransform and _offset when the component wakes, does not count); z
// passes through. SetPosition puts _targetTransform at the clamped (x, y, 0).
class InScreenBoundsPositionClamper : public Engine::Behaviour,
                                      public IPositionSetter,
                                      public IConditionalValueGetter<Engine::Vector3> {
public:
    static void Reflect(Engine::TypeBuilder<InScreenBoundsPositionClamper>& t);

    void Awake() override;
    void SetPosition(Engine::Vector2 targetPosition) override;
    Engine::Vector3 GetValue(Engine::Vector3 value) override;

private:
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector2 _offset;
    Engine::Bounds _boundSize;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
