#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/IMovementBehaviour.h"
#include "gameplay/transform/SequenceData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Brings _selfTransform back to the local position it had when this component woke: Begin glides
// there (with _sequenceData's duration and ease when set, else _durationMove and _easeType) and
// raises _onMoveCompleted on arrival; End and deactivation stop the glide; ResetToDefault puts it
// there at once.
class ToStartPositionMover : public Engine::Behaviour,
                             public CoreFramework::TransformModule::PositionDisplacement::IMovementBehaviour,
                             public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ToStartPositionMover>& t);

    void Awake() override;
    void OnDisable() override { _moverTween.Kill(); }
    void Begin() override;
    void End() override { _moverTween.Kill(); }
    void ResetToDefault() override;

private:
    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> _sequenceData;
    float _durationMove = 5;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::InOutSine;
    Engine::Event<> _onMoveCompleted;
    float _currentDuration = 0;
    Engine::Tween::Ease _currentEase = Engine::Tween::Ease::InOutSine;
    Engine::Vector3 _initialPosition;
    Engine::Tween::Tweener _moverTween;
};

}  // namespace Curova::Common
