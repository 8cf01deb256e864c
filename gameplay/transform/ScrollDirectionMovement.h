#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/IConditionalValueGetter.h"
#include "gameplay/transform/IPositionSetter.h"
#include "gameplay/transform/ScrollableData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Eases its object towards a scroll position: SetPosition moves the world position the share
// frame time x _moveMultiplier (at most all) of the way to the given position on the axes
// _scrollableData scrolls, and then to where _valueGetter allows. Missing either, it logs an
// error and does nothing.
class ScrollDirectionMovement : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<ScrollDirectionMovement>& t);

    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    float _moveMultiplier = 0.3f;
    Engine::Ref<IConditionalValueGetter<Engine::Vector3>> _valueGetter;
    Engine::Ref<CoreFramework::TransformModule::ScrollableObjects::Datas::ScrollableData> _scrollableData;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
