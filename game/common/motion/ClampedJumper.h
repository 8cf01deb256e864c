#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"
#include "game/common/motion/ClampedJumpData.h"
#include "gameplay/transform/IJumper.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Jumps _jumpTransform to a position with a height from _jumpData that depends on where the jump
// starts (this component's world position) and on the camera's size (the main camera unless one
// is set), and a duration in proportion to the distance (unless _fixedPower / _fixedDuration take
// the data's own). Raises _jumpCompleted at the end. A new jump kills a running one.
class ClampedJumper : public Engine::Behaviour,
                      public CoreFramework::TransformModule::PositionDisplacement::IJumper,
                      public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<ClampedJumper>& t);

    void Awake() override;
    void OnDestroy() override { _jumpTween.Kill(); }
    void SetPosition(Engine::Vector2 end) override;
    void Jump() override;
    void EndJump() { _jumpTween.Kill(); }

private:
    Engine::Ref<Engine::Transform> _jumpTransform;
    Engine::Ref<Data::ClampedJumpData> _jumpData;
    Engine::Ref<Engine::Camera> _camera;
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
