#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace CoreFramework::FiltersModule {
class IFilterBehaviour;
}

namespace Curova::Tutorial::Movers {

// Moves _target along a curved path through the positions of the last HintPositionsSet (heard
// while active), over the duration of the last HintDurationSequenceSet. A new move, Kill and
// the component's destruction complete the running path first, so _onComplete is raised for
// every path begun.
class PositionsSequenceMover : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PositionsSequenceMover>& t);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Kill(); }

    // Takes the path: an empty one logs an error; otherwise _startPositionDispatched is raised
    // with the first position. Then _setPositionsSequence is raised.
    void SetPositionsSequence(const std::vector<Engine::Vector3>& positions);
    void SetDuration(float seconds) { _duration = seconds; }
    // Nothing unless _filterBehaviour permits; an empty path moves nothing.
    void Move();
    // Puts this component's own object at the path's first position.
    void ResetStartPosition();
    void Kill() { _animation.Kill(true); }

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filterBehaviour;
    float _duration = 1;
    Engine::Event<> _onComplete;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _startPositionDispatched;
    Engine::Event<> _setPositionsSequence;
    std::vector<Engine::Vector3> _positions;
    Engine::Tween::Tweener _animation;
};

}  // namespace Curova::Tutorial::Movers
