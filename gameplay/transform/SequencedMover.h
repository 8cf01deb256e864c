#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/IMover.h"
#include "gameplay/transform/SequenceData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Plays _sequenceData on _selfTransform through a Mover made when it wakes (see Mover): Begin
// starts the sequence over, End stops it, ResetToDefault stops it and puts back the local
// position _selfTransform had when this component woke. _moved is raised when a sequence
// completes.
class SequencedMover : public Engine::Behaviour,
                       public IMovementBehaviour,
                       public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SequencedMover>& t);

    void Awake() override;
    void Begin() override;
    void End() override;
    void ResetToDefault() override;
    // Plays `sequenceData` from the next Begin on. A sequence the previous mover still plays goes on.
    void ChangeSequenceData(CoreFramework::TransformModule::Datas::SequenceData* sequenceData);

protected:
    // The mover Awake and ChangeSequenceData make.
    virtual std::unique_ptr<IMover> MakeMover();
    const Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData>& sequenceData() const {
        return _sequenceData;
    }
    const Engine::Ref<Engine::Transform>& selfTransform() const { return _selfTransform; }
    const Engine::Event<>& moved() const { return _moved; }

private:
    Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> _sequenceData;
    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Event<> _moved;
    std::unique_ptr<IMover> _mover;
    Engine::Vector3 _initialPosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
