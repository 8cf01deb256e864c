#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/tween/Sequence.h"
#include "gameplay/transform/IMover.h"
#include "gameplay/transform/SequenceData.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// Plays _sequenceData as one tween sequence of _selfTransform: Begin kills the running sequence
// (without its event), lets Move lay out a new one, gives the whole its ease and loops, raises
// _onMoved when it completes and plays it. Move lays out one local-position move per vector of
// the data, each lasting Duration / count with the data's ease; with IsRelative each move is an
// offset from where the previous one ended. End kills the sequence without its event.
//
// `onMoved` is an event of `owner`, the component that holds this mover; the sequence belongs
// to `owner` and dies with it. Without data or transform Begin logs an error (with `owner`
// as context) and plays nothing.
class Mover : public IMover {
public:
    Mover(Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> sequenceData,
          Engine::Ref<Engine::Transform> selfTransform, const Engine::Event<>& onMoved,
          Engine::Object& owner);

    void Move() override;
    void Begin() override;
    void End() override { _moveSequence.Kill(); }

protected:
    // True when the data and the transform are there (Move lays out nothing otherwise).
    bool CanMove() const { return _sequenceData && _selfTransform; }
    const CoreFramework::TransformModule::Datas::SequenceData& sequenceData() const { return *_sequenceData; }
    Engine::Transform* selfTransform() const { return _selfTransform.Get(); }
    Engine::Tween::Sequence& moveSequence() { return _moveSequence; }

private:
    Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> _sequenceData;
    Engine::Ref<Engine::Transform> _selfTransform;
    const Engine::Event<>* _onMoved;
    Engine::Ref<Engine::Object> _owner;
    Engine::Tween::Sequence _moveSequence;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
