#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/BoundsData.h"
#include "gameplay/transform/IConditionalValueGetter.h"
#include "gameplay/transform/IMovementDataChanger.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Keeps an object inside a box: GetValue clamps each axis of a position into _boundSize (centred,
// when the component wakes, on _targetTransform plus _offset); z passes through. SetPosition puts
// _targetTransform at the clamped (x, y, 0); ChangeData replaces the whole box.
class SimpleBoundsPositionClamper : public Engine::Behaviour,
                                    public IPositionSetter,
                                    public IConditionalValueGetter<Engine::Vector3>,
                                    public IMovementDataChanger<Datas::BoundsData*> {
public:
    static void Reflect(Engine::TypeBuilder<SimpleBoundsPositionClamper>& t);

    void Awake() override;
    void SetPosition(Engine::Vector2 targetPosition) override;
    Engine::Vector3 GetValue(Engine::Vector3 value) override;
    void ChangeData(Datas::BoundsData* changedData) override;

private:
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector2 _offset;
    Engine::Bounds _boundSize;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
