#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/task_based/IVisualizer.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Tutorial::Movers {

// A task visualizer that moves _targetTransform to the stored target (world space, depth 0).
class MoverToTargetAsync : public Engine::Behaviour,
                           public TaskBasedGameplayFramework::CoreModule::IVisualizer,
                           public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<MoverToTargetAsync>& t);

    void SetTargetPosition(Engine::Vector2 position) { _targetPosition = position; }
    // Remembers the object's local x and y as where ResetToDefault returns.
    void SetCurrentPositionAsInit();
    // Ends when the move has arrived. Cancelling `token` stops the move where it stands and
    // ends the task with OperationCanceledException; so does this component's destruction.
    Engine::Async::Task<> Visualize(Engine::Async::CancellationToken token) override;
    // Starts, without waiting, a glide of the local position back to the remembered one.
    void ResetToDefault() override;

private:
    Engine::Ref<Engine::Transform> _targetTransform;
    float _duration = 1;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Unset;
    Engine::Vector2 _initPosition;
    Engine::Vector2 _targetPosition;
};

}  // namespace Curova::Tutorial::Movers
