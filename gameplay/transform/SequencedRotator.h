#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/SequenceData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Rotations {

// Turns _selfTransform through the Euler angles of _sequenceData: BeginRotate plays one local
// rotation per vector, each the short way round and lasting Duration / count, as a sequence with
// the data's ease and loops (IsRelative is not used), and raises _rotated when it completes; a new
// BeginRotate kills the running one without its event. EndRotate stops it; ResetToDefault stops it
// and puts back the local angles _selfTransform had when this component woke.
class SequencedRotator : public Engine::Behaviour,
                         public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SequencedRotator>& t);

    void Awake() override;
    void BeginRotate();
    void EndRotate() { _rotateSequence.Kill(); }
    void ResetToDefault() override;

private:
    Engine::Ref<Datas::SequenceData> _sequenceData;
    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Event<> _rotated;
    Engine::Tween::Sequence _rotateSequence;
    Engine::Vector3 _initialRotate;
};

}  // namespace CoreFramework::TransformModule::Rotations
