/*
 * Turns the parts of a puzzle item into cell objects and keeps a list of them. StartInitial looks
 * up one template per part, copies it, announces the copy and records it with the template's
 * identifiers; Dispose later destroys what the list holds.
 */
#include "gameplay/puzzle/PuzzleGameplayCellGenerator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {

void PuzzleGameplayCellGenerator::Reflect(Engine::TypeBuilder<PuzzleGameplayCellGenerator>& t) {
    t.Field("_puzzleCellObjectsData", &PuzzleGameplayCellGenerator::_puzzleCellObjectsData)
        .Field("_onCreatedPiece", &PuzzleGameplayCellGenerator::_onCreatedPiece)
        .Method("Dispose", &PuzzleGameplayCellGenerator::Dispose);
}

void PuzzleGameplayCellGenerator::StartInitial(const Data::PuzzleItem& item) {
    // Cleared before the catalogue check, so without a catalogue GetValue gives an empty list.
    _cells.clear();
    if (!_puzzleCellObjectsData) {
        Engine::Log::Error("[PuzzleGameplayCellGenerator] '" + gameObject().name() + "' has no cell catalogue", this);
        return;
    }
    const auto templates = _puzzleCellObjectsData->GetPieceTemplatesByPuzzleItem(item);
    for (std::size_t part = 0; part < templates.size(); ++part) {
        const Data::PuzzleIdentifierObject* cellTemplate = templates[part];
        if (cellTemplate == nullptr) {
            Engine::Log::Error("[PuzzleGameplayCellGenerator] Part " + std::to_string(part) + " matches no template of '" +
                                   _puzzleCellObjectsData->name() + "'",
                               this);
            // The other parts still get their cells, so the list can be shorter than the item and
            // a position in it need not be the part's number.
            continue;
        }
        Engine::GameObject* cell = cellTemplate->PuzzleTemplate().Instantiate(nullptr);
        if (cell == nullptr) {
            Engine::Log::Error("[PuzzleGameplayCellGenerator] The template of part " + std::to_string(part) + " in '" +
                                   _puzzleCellObjectsData->name() + "' does not copy",
                               this);
            continue;
        }
        // Listeners run before the cell is listed, so GetValue does not contain it yet.
        _onCreatedPiece.Invoke(cell);
        _cells.emplace_back(cell, cellTemplate->IdentifiersData());
    }
}

void PuzzleGameplayCellGenerator::Dispose() {
    for (const Data::PuzzleIdentifierObject& cell : _cells) {
        // A cell without a live object is skipped.
        if (Engine::GameObject* object = cell.LiveObject()) Engine::World::Current().Destroy(object);
    }
    _cells.clear();
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
