/*
 * Carries a piece from its release to the task's verdict. A release asks the comparer about each
 * target in turn, stores the index of the first that accepts and invokes the task action; the
 * verdict methods find the cell again through that index. Configuration has to come first, since
 * it supplies the comparer, the targets and the start position. An accepted cell may be recorded
 * as taken by the comparer, which is why a wrong verdict hands it back.
 */
#include "gameplay/puzzle/PuzzlePiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

Engine::Vector2 PlanePosition(const Engine::Transform& transform) {
    const Engine::Vector3 position = transform.position();
    return {position.x, position.y};
}

}  // namespace

void PuzzlePiece::Reflect(Engine::TypeBuilder<PuzzlePiece>& t) {
    t.Base<IPuzzlePiece>()
        .Field("_positionSetter", &PuzzlePiece::_positionSetter)
        .Field("_taskActionInvoker", &PuzzlePiece::_taskActionInvoker)
        .Field("_maxDistance", &PuzzlePiece::_maxDistance)
        .Method("CheckCurrentCell", &PuzzlePiece::CheckCurrentCell)
        .Method("OnCorrectAction", &PuzzlePiece::OnCorrectAction)
        .Method("OnWrongAction", &PuzzlePiece::OnWrongAction);
}

void PuzzlePiece::ConfigurePuzzlePiece(IPuzzleTargetPositionComparer* comparer, std::vector<Engine::Transform*> targets) {
    _comparer = comparer;
    // The raw pointers become Refs, so a cell destroyed later is read as null and skipped.
    _targetPosition.assign(targets.begin(), targets.end());
    // An index from an earlier configuration would pick a cell out of the new list by accident.
    _lastClosePositionIndex = -1;
    _startPosition = TakeStartPosition();
}

Engine::Vector2 PuzzlePiece::TakeStartPosition() const { return PlanePosition(transform()); }

void PuzzlePiece::CheckCurrentCell() {
    if (!_comparer) {
        Engine::Log::Error("[PuzzlePiece] '" + gameObject().name() + "' has no comparer: it was not configured", this);
        return;
    }
    const Engine::Vector2 position = PlanePosition(transform());
    for (std::size_t i = 0; i < _targetPosition.size(); ++i) {
        const Engine::Transform* target = _targetPosition[i].Get();
        // A yes from the comparer can also take the cell, so the loop must stop at the first one;
        // asking further would take several cells for one piece.
        if (target == nullptr || !_comparer->ComparerPositions(position, PlanePosition(*target), _maxDistance)) continue;
        // Stored before DoAction, because the verdict may arrive inside that call and needs the
        // index to find the cell.
        _lastClosePositionIndex = static_cast<int>(i);
        if (_taskActionInvoker) {
            _taskActionInvoker->DoAction();
        } else {
            Engine::Log::Error("[PuzzlePiece] '" + gameObject().name() + "' has no task action invoker", this);
        }
        return;
    }
    MoveTo(_startPosition);
}

void PuzzlePiece::OnCorrectAction() {
    if (const Engine::Transform* cell = ChosenCell()) MoveTo(PlanePosition(*cell));
}

void PuzzlePiece::OnWrongAction() {
    // This must come before the index is reset, as ChosenCell depends on it.
    // PuzzlePiecesPositionComparer frees only an exactly equal position, so the cell must not have
    // moved since it was taken.
    if (const Engine::Transform* cell = ChosenCell(); cell != nullptr && _comparer)
        _comparer->FreePosition(PlanePosition(*cell));
    _lastClosePositionIndex = -1;  // freed once
    MoveTo(_startPosition);
}

Engine::Transform* PuzzlePiece::ChosenCell() const {
    // The size is cast to int because -1 compared as unsigned would become a huge number.
    if (_lastClosePositionIndex < 0 || _lastClosePositionIndex >= static_cast<int>(_targetPosition.size())) return nullptr;
    return _targetPosition[static_cast<std::size_t>(_lastClosePositionIndex)].Get();
}

void PuzzlePiece::MoveTo(Engine::Vector2 position) {
    if (_positionSetter) {
        _positionSetter->SetPosition(position);
    } else {
        Engine::Log::Error("[PuzzlePiece] '" + gameObject().name() + "' has no position setter", this);
    }
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
