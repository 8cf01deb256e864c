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

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Keeps a picture larger than the screen covering the screen: with h the half size of _boundSize
// on an axis, GetValue raises a coordinate below (screen maximum - h) to it, else lowers one above
// (screen minimum + h) to that; z passes through. The screen bounds are those when the component
// woke; the box's centre (from _targetTransform and _offset) does not count. For a picture
// smaller than the screen the two limits cross and every value ends on one of them.
// ChangeData replaces the whole box.
class ScreenPositionClamper : public Engine::Behaviour,
                              public IConditionalValueGetter<Engine::Vector3>,
                              public IMovementDataChanger<Datas::BoundsData*> {
public:
    static void Reflect(Engine::TypeBuilder<ScreenPositionClamper>& t);

    void Awake() override;
    Engine::Vector3 GetValue(Engine::Vector3 value) override;
    void ChangeData(Datas::BoundsData* changedData) override;

private:
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector2 _offset;
    Engine::Bounds _boundSize;
    Engine::Bounds _screenSize;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
