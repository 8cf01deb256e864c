#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/RectMover.h"
#include "gameplay/transform/SequenceData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Plays _sequenceData on the anchored position of _selfTransform through a RectMover made when it
// wakes: Begin starts the sequence over, End stops it, ResetToDefault stops it and puts back the
// anchored position the rectangle had when this component woke. _moved is raised when a sequence
// completes.
class SequencedRectMover : public Engine::Behaviour,
                           public IMovementBehaviour,
                           public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SequencedRectMover>& t);

    void Awake() override;
    void Begin() override;
    void End() override;
    void ResetToDefault() override;

private:
    Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> _sequenceData;
    Engine::Ref<Engine::RectTransform> _selfTransform;
    Engine::Event<> _moved;
    std::unique_ptr<RectMover> _mover;
    Engine::Vector3 _initialPosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
