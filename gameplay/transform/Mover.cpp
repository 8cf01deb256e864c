/*
 * Turns sequence data into a running tween. Begin starts from a clean sequence and leaves its
 * contents to the virtual Move, so a subclass can change the moves while ease, loops, target and
 * completion stay here.
 */
#include "gameplay/transform/Mover.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

Mover::Mover(Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> sequenceData,
             Engine::Ref<Engine::Transform> selfTransform, const Engine::Event<>& onMoved,
             Engine::Object& owner)
    : _sequenceData(std::move(sequenceData)),
      _selfTransform(std::move(selfTransform)),
      _onMoved(&onMoved),
      _owner(&owner) {}

void Mover::Begin() {
    // Comes before the checks, so a Begin that then fails still stops the earlier sequence.
    _moveSequence.Kill();
    const Engine::Object* owner = _owner.Get();
    if (owner == nullptr) return;
    if (!CanMove()) {
        Engine::Log::Error(!_sequenceData ? "[Mover] No sequence data" : "[Mover] No transform to move",
                           owner);
        return;
    }
    _moveSequence = Engine::Tween::NewSequence();
    Move();
    // The callback captures the event's address and not this mover, so it needs the event, which
    // belongs to the owner, to outlive the sequence.
    const Engine::Event<>* onMoved = _onMoved;
    _moveSequence.SetEase(_sequenceData->EaseType())
        .SetLoops(_sequenceData->LoopsCount(), _sequenceData->LoopingType())
        .SetTarget(*owner)
        .OnComplete([onMoved] { onMoved->Invoke(); });
}

void Mover::Move() {
    if (!CanMove()) return;
    const auto& points = _sequenceData->Vector3Values();
    // A Duration of 3 with 4 points gives 0.75 per move; with no points the quotient is never
    // used.
    const float step = _sequenceData->Duration() / static_cast<float>(points.size());
    for (const Engine::Vector3& point : points) {
        _moveSequence.Append(
            Engine::Tween::LocalMove(*_selfTransform, point, step).SetEase(_sequenceData->EaseType()));
        if (_sequenceData->IsRelative()) _moveSequence.SetRelative();
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
