#pragma once

#include <unordered_map>
#include <vector>

#include "engine/async/IDisposable.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/puzzle/IPuzzleCellGenerator.h"
#include "gameplay/puzzle/IPuzzleTargetPositionComparer.h"
#include "gameplay/puzzle/PuzzleCollectionData.h"
#include "gameplay/puzzle/PuzzleGameplayData.h"
#include "gameplay/puzzle/PuzzleIdentifierObject.h"
#include "gameplay/task_based/IVisualizationProvider.h"
#include "gameplay/task_based/IdentifiersData.h"
#include "gameplay/task_based/TaskActionInvoker.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Builds the puzzle a task names: its cells through _cellGenerator, then one piece per part, a new
// copy of the part's piece template each, in part order. A piece's key is the instance id of its
// TaskActionInvoker; acting on it raises _answerSelected with the key (scenes wire it to
// VisualIdentifierActionsObserver.CheckAction). Each new piece is announced by _onCreatedPiece
// (for the configurators) and told its comparer and its cells: those whose identifiers' mask
// equals the part's.
//
// A part that matches no piece template, and a piece that lacks a TaskActionInvoker, an
// IPuzzlePiece or a TaskActionVisualizer, get one error line naming them and nothing is built for
// them.
class PuzzleVisualizationGameplayPieces : public Engine::Behaviour,
                                          public CoreModule::IVisualizationProvider,
                                          public Engine::Async::IDisposable {
public:
    using CellGenerator = IPuzzleCellGenerator<std::vector<Data::PuzzleIdentifierObject>>;

    static void Reflect(Engine::TypeBuilder<PuzzleVisualizationGameplayPieces>& t);

    // Selects the puzzle of `data` (puzzle gameplay data: an error for another kind) and builds it.
    void InitialProvider(CoreModule::Data::BaseGameplayData* data) override;
    // Builds the collection's selected puzzle, started without waiting for it.
    void StartInitial();
    // Makes `object` a piece of the puzzle with `identifiers`. `object` needs a TaskActionInvoker.
    void ConfigureSimpleAction(Engine::GameObject* object, const CoreModule::Data::IdentifiersData& identifiers);
    // The cells whose identifiers' selection mask equals that of `id`, in cell order.
    std::vector<Engine::Transform*> GetPuzzlePiecePositions(const CoreModule::Data::IdentifiersData& id);
    // The piece's object; null once it is gone or disposed. std::out_of_range for a key never recorded.
    Engine::GameObject* GetByObjectIdentifier(int id) override;
    std::vector<int> GetIdentifiersByVisualId(int id) override;
    // Destroys the pieces (at the end of the frame) and forgets them; their identifiers stay known.
    void Dispose() override;

private:
    Engine::Async::Task<> BuildPiecesAsync();
    // Whether `piece` carries what a piece needs; logs what it lacks.
    bool IsCompletePiece(const Engine::GameObject& piece) const;

    Engine::Ref<Data::PuzzleCollectionData> _puzzleCollectionData;
    Engine::Ref<IPuzzleTargetPositionComparer> _comparer;
    Engine::Ref<CellGenerator> _cellGenerator;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorIntEvent _answerSelected;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorSceneObjectEvent _onCreatedPiece;
    std::unordered_map<int, Engine::Ref<CoreModule::TaskActionInvoker>> _spawnedObjects;
    std::unordered_map<int, CoreModule::Data::IdentifiersData> _idPair;
    Engine::Ref<Data::PuzzleGameplayData> _puzzleGameplayData;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
