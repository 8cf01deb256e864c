/*
 * Turns the selected puzzle into live pieces and answers lookups about them by key.
 * InitialProvider selects the puzzle and StartInitial launches the BuildPiecesAsync coroutine,
 * which has the cells made first, then takes one object per matched part from a Pooler, checks,
 * configures and announces it. ConfigureSimpleAction records each piece in two maps under its
 * invoker's instance id: one holds the live invoker, the other the identifiers. Dispose empties
 * only the first.
 */
#include "gameplay/puzzle/PuzzleVisualizationGameplayPieces.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/puzzle/IPuzzlePiece.h"
#include "gameplay/spawner/Pooler.h"
#include "gameplay/task_based/TaskActionVisualizer.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

constexpr const char* kTag = "[PuzzleVisualizationGameplayPieces] ";

std::out_of_range UnknownKey(int id) {
    return std::out_of_range(std::string(kTag) + "No piece was made with key " + std::to_string(id));
}

}  // namespace

void PuzzleVisualizationGameplayPieces::Reflect(Engine::TypeBuilder<PuzzleVisualizationGameplayPieces>& t) {
    t.Base<CoreModule::IVisualizationProvider>()
        .Field("_puzzleCollectionData", &PuzzleVisualizationGameplayPieces::_puzzleCollectionData)
        .Field("_comparer", &PuzzleVisualizationGameplayPieces::_comparer)
        .Field("_cellGenerator", &PuzzleVisualizationGameplayPieces::_cellGenerator)
        .Field("_answerSelected", &PuzzleVisualizationGameplayPieces::_answerSelected)
        .Field("_onCreatedPiece", &PuzzleVisualizationGameplayPieces::_onCreatedPiece)
        .Method("InitialProvider", &PuzzleVisualizationGameplayPieces::InitialProvider)
        .Method("StartInitial", &PuzzleVisualizationGameplayPieces::StartInitial)
        .Method("Dispose", &PuzzleVisualizationGameplayPieces::Dispose);
}

void PuzzleVisualizationGameplayPieces::InitialProvider(CoreModule::Data::BaseGameplayData* data) {
    // The cast of a null pointer is null too, so missing data and data of another kind share this
    // error branch.
    auto* puzzle = dynamic_cast<Data::PuzzleGameplayData*>(data);
    if (puzzle == nullptr) {
        Engine::Log::Error(std::string(kTag) + "'" + (data != nullptr ? data->name() : "none") +
                               "' is not puzzle gameplay data",
                           this);
        return;
    }
    _puzzleGameplayData = puzzle;
    // The choice must be made before the build starts, because BuildPiecesAsync takes the index
    // from the collection, not from `data`.
    puzzle->ChangePuzzleIndex();
    StartInitial();
}

void PuzzleVisualizationGameplayPieces::StartInitial() {
    // Nothing awaits the task, so this can return before the pieces exist.
    BuildPiecesAsync().Forget();
}

Engine::Async::Task<> PuzzleVisualizationGameplayPieces::BuildPiecesAsync() {
    if (!_puzzleCollectionData) {
        Engine::Log::Error(std::string(kTag) + "'" + gameObject().name() + "' has no puzzle collection", this);
        co_return;
    }
    const int selected = _puzzleCollectionData->CurrentSelectedItemId();
    const auto& items = _puzzleCollectionData->PuzzleItems();
    // With two puzzles, 0 and 1 pass while -1 and 2 are reported. The cast keeps the comparison
    // signed; unsigned, -1 would turn into a huge index.
    if (selected < 0 || selected >= static_cast<int>(items.size())) {
        Engine::Log::Error(std::string(kTag) + "'" + _puzzleCollectionData->name() + "' has no puzzle " +
                               std::to_string(selected),
                           this);
        co_return;
    }
    // A copy, because the coroutine may be suspended at co_await below and must not depend on a
    // reference into the collection afterwards.
    const Data::PuzzleItem item = items[static_cast<std::size_t>(selected)];
    // Cells come before pieces, since GetPuzzlePiecePositions reads them for each piece. Without a
    // generator the pieces are still built, with no cells to go to.
    if (CellGenerator* cells = _cellGenerator.Get()) {
        cells->StartInitial(item);
    } else {
        Engine::Log::Error(std::string(kTag) + "'" + gameObject().name() + "' has no cell generator", this);
    }

    const auto parts = _puzzleCollectionData->GetPieceByPuzzleItem(item);
    // Both lists grow together, so entry n of one belongs to entry n of the other. If parts 0 and
    // 2 match but 1 does not, builtParts is {0, 2} and the second template serves part 2.
    std::vector<CoreFramework::SpawnerModule::SceneObjectTemplate> templates;
    std::vector<std::size_t> builtParts;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (parts[part] == nullptr) {
            Engine::Log::Error(std::string(kTag) + "Part " + std::to_string(part) + " of puzzle " +
                                   std::to_string(selected) + " in '" + _puzzleCollectionData->name() +
                                   "' matches no piece template",
                               this);
            continue;
        }
        templates.push_back(parts[part]->PuzzleTemplate());
        builtParts.push_back(part);
    }

    CoreFramework::SpawnerModule::Pooler pooler(std::move(templates));
    // The pairing relies on the pooler handing out objects in the order of the templates.
    for (std::size_t part : builtParts) {
        Engine::GameObject* piece = nullptr;
        try {
            piece = co_await pooler.Get();
        } catch (const std::exception& failure) {
            Engine::Log::Error(std::string(kTag) + "The piece of part " + std::to_string(part) + " was not made: " +
                                   failure.what(),
                               this);
            continue;
        }
        // This check has to precede the steps below, which use the IPuzzlePiece without a null
        // test. A rejected piece enters neither map and is not announced.
        if (!IsCompletePiece(*piece)) {
            Engine::World::Current().Destroy(piece);
            continue;
        }
        const CoreModule::Data::IdentifiersData& identifiers = item.Identifiers()[part];
        ConfigureSimpleAction(piece, identifiers);
        // By now the key is recorded, so a listener can already look the piece up, but the piece
        // learns its comparer and cells only after the listeners have run.
        _onCreatedPiece.Invoke(piece);
        piece->GetComponent<IPuzzlePiece>()->ConfigurePuzzlePiece(_comparer.Get(), GetPuzzlePiecePositions(identifiers));
    }
}

bool PuzzleVisualizationGameplayPieces::IsCompletePiece(const Engine::GameObject& piece) const {
    // The missing names are gathered first so that one line reports them all. Each brings its own
    // leading space.
    std::string missing;
    if (piece.GetComponent<CoreModule::TaskActionInvoker>() == nullptr) missing += " TaskActionInvoker";
    if (piece.GetComponent<IPuzzlePiece>() == nullptr) missing += " IPuzzlePiece";
    if (piece.GetComponent<CoreModule::TaskActionVisualizer>() == nullptr) missing += " TaskActionVisualizer";
    if (missing.empty()) return true;
    Engine::Log::Error(std::string(kTag) + "The piece template '" + piece.name() + "' lacks" + missing, &piece);
    return false;
}

void PuzzleVisualizationGameplayPieces::ConfigureSimpleAction(Engine::GameObject* object,
                                                              const CoreModule::Data::IdentifiersData& identifiers) {
    auto* invoker = object != nullptr ? object->GetComponent<CoreModule::TaskActionInvoker>() : nullptr;
    if (invoker == nullptr) {
        Engine::Log::Error(std::string(kTag) + "'" + (object != nullptr ? object->name() : "none") +
                               "' has no TaskActionInvoker",
                           object);
        return;
    }
    const int key = invoker->GetInstanceID();
    // The listener sits on the piece, which may outlive this provider, so it holds a Ref and tests
    // it instead of capturing a bare `this`.
    invoker->AddActionComplete(Engine::Listener<>::Of([provider = Engine::Ref(this), key] {
        if (provider) provider->_answerSelected.Invoke(key);
    }));
    _spawnedObjects[key] = invoker;
    _idPair[key] = identifiers;
}

std::vector<Engine::Transform*> PuzzleVisualizationGameplayPieces::GetPuzzlePiecePositions(
    const CoreModule::Data::IdentifiersData& id) {
    std::vector<Engine::Transform*> positions;
    if (!_cellGenerator) return positions;
    for (const Data::PuzzleIdentifierObject& cell : _cellGenerator->GetValue()) {
        Engine::GameObject* object = cell.LiveObject();
        // The whole masks must be equal; sharing a bit is not enough, so a cell with mask 3 does
        // not match a piece with mask 1. Cells without a live object are left out.
        if (object != nullptr && cell.IdentifiersData().SelectedId() == id.SelectedId())
            positions.push_back(&object->transform());
    }
    return positions;
}

Engine::GameObject* PuzzleVisualizationGameplayPieces::GetByObjectIdentifier(int id) {
    // A piece destroyed elsewhere keeps its entry, and its emptied Ref gives null here.
    if (const auto found = _spawnedObjects.find(id); found != _spawnedObjects.end())
        return found->second ? &found->second->gameObject() : nullptr;
    if (_idPair.contains(id)) return nullptr;  // disposed
    throw UnknownKey(id);
}

std::vector<int> PuzzleVisualizationGameplayPieces::GetIdentifiersByVisualId(int id) {
    // Reads the identifiers' map, so a key is still answered after its piece is gone.
    const auto found = _idPair.find(id);
    if (found == _idPair.end()) throw UnknownKey(id);
    return found->second.SelectedIdentifiers();
}

void PuzzleVisualizationGameplayPieces::Dispose() {
    for (const auto& [key, invoker] : _spawnedObjects) {
        if (invoker) Engine::World::Current().Destroy(&invoker->gameObject());
    }
    // _idPair is kept: it lets GetByObjectIdentifier tell a disposed key, which gives null, from
    // an unknown one, which throws.
    _spawnedObjects.clear();
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
