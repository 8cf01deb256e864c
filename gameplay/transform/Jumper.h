#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"
#include "gameplay/transform/IJumper.h"
#include "gameplay/transform/IPositionSetter.h"
#include "gameplay/transform/JumpData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TransformModule::PositionDisplacement {

// Jumps its object to a position: SetPosition works out the height and length of the jump from
// _jumpData and the distance from the object's world position, then jumps; Jump repeats the last
// jump (to the same end, with the same height and length) from wherever the object is. The jump
// goes to (x, y, 0) of the local (_localJump) or world position and raises _jumpCompleted at its
// end. A new jump or EndJump kills the running one without its event. Without data SetPosition
// logs an error and does nothing.
class Jumper : public Engine::Behaviour,
               public CoreFramework::TransformModule::PositionDisplacement::IJumper,
               public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<Jumper>& t);

    void Jump() override;
    void SetPosition(Engine::Vector2 targetPosition) override;
    void EndJump() { _jumpTween.Kill(); }

private:
    Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::Datas::JumpData> _jumpData;
    bool _localJump = false;
    Engine::Event<> _jumpCompleted;
    Engine::Tween::Tweener _jumpTween;
    Engine::Vector2 _endPosition;
    float _power = 0;
    float _duration = 0;
};

}  // namespace TransformModule::PositionDisplacement
