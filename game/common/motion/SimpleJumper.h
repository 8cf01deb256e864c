#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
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

namespace Curova::Common {

// Jumps _jumpTransform to a position with the height and duration the framework's jump data gives
// for the way from this component's world position (or the data's own, with _fixedPower /
// _fixedDuration). Raises _jumpCompleted at the end. A new jump kills the previous one.
class SimpleJumper : public Engine::Behaviour,
                     public CoreFramework::TransformModule::PositionDisplacement::IJumper,
                     public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<SimpleJumper>& t);

    void OnDestroy() override { _jumpTween.Kill(); }
    void SetPosition(Engine::Vector2 end) override;
    void Jump() override;
    void EndJump() { _jumpTween.Kill(); }

private:
    Engine::Ref<Engine::Transform> _jumpTransform;
    Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::Datas::JumpData> _jumpData;
    bool _localJump = false;
    bool _fixedDuration = false;
    bool _fixedPower = false;
    Engine::Event<> _jumpCompleted;
    Engine::Tween::Tweener _jumpTween;
    Engine::Vector2 _endPosition;
    float _power = 0;
    float _duration = 0;
};

}  // namespace Curova::Common
