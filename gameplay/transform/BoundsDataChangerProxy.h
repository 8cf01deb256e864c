#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/IValueSetter.h"
#include "gameplay/transform/BoundsData.h"
#include "gameplay/transform/IMovementDataChanger.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Hands the box data it is given on to _screenBoundsPosition (a box clamper). Without one it logs
// an error.
class BoundsDataChangerProxy
    : public Engine::Behaviour,
      public CoreFramework::CommonBehaviourModule::ValueSetters::IValueSetter<Datas::BoundsData*> {
public:
    static void Reflect(Engine::TypeBuilder<BoundsDataChangerProxy>& t);

    void SetValue(Datas::BoundsData* value) override;

private:
    Engine::Ref<IMovementDataChanger<Datas::BoundsData*>> _screenBoundsPosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
