#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Tutorial::Movers {

// Moves _transform in a straight line to the stored target (at depth 0), in world or local
// space, and raises _onComplete on arrival. A new move or Kill stops the running one without
// its completion.
class MoverToPosition : public Engine::Behaviour,
                        public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<MoverToPosition>& t);

    void SetTargetPosition(Engine::Vector2 position) { _targetPosition = position; }
    void Move();
    void Kill() { _tween.Kill(); }
    // Stops the move and puts the object at the world origin.
    void ResetToDefault() override;

private:
    Engine::Ref<Engine::Transform> _transform;
    float _duration = 1;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Unset;
    bool _isLocalPosition = false;
    Engine::Event<> _onComplete;
    Engine::Vector2 _targetPosition;
    Engine::Tween::Tweener _tween;
};

}  // namespace Curova::Tutorial::Movers
