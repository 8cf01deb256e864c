#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "gameplay/puzzle/IPuzzlePiece.h"
#include "gameplay/puzzle/IPuzzleTargetPositionComparer.h"
#include "gameplay/task_based/IActionInvoker.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// A draggable piece. Released (CheckCurrentCell), it offers itself to its cells in order; the
// first whose comparer takes it is remembered and the piece reports an action to the task; when
// none takes it, it goes back to where it was when configured. The task's verdict moves it onto
// that cell (OnCorrectAction) or back to its start, freeing the cell again (OnWrongAction).
// Positions are the world x and y of the piece's object; moves go through _positionSetter.
class PuzzlePiece : public Engine::Behaviour, public IPuzzlePiece {
public:
    static void Reflect(Engine::TypeBuilder<PuzzlePiece>& t);

    // Takes the piece's present position as its start.
    void ConfigurePuzzlePiece(IPuzzleTargetPositionComparer* comparer, std::vector<Engine::Transform*> targets) override;
    void CheckCurrentCell();
    void OnCorrectAction();
    void OnWrongAction();

protected:
    // Where the piece goes back to, taken when it is configured: its world x and y.
    virtual Engine::Vector2 TakeStartPosition() const;

private:
    // The cell the last accepted release chose, or null (none chosen, or it is gone).
    Engine::Transform* ChosenCell() const;
    void MoveTo(Engine::Vector2 position);

    Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::IPositionSetter> _positionSetter;
    Engine::Ref<CoreModule::IActionInvoker> _taskActionInvoker;
    float _maxDistance = 0.5f;
    Engine::Ref<IPuzzleTargetPositionComparer> _comparer;
    Engine::Vector2 _startPosition;
    std::vector<Engine::Ref<Engine::Transform>> _targetPosition;
    int _lastClosePositionIndex = -1;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
