#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/signals/InspectorEvents.h"
#include "gameplay/puzzle/IPuzzleCellGenerator.h"
#include "gameplay/puzzle/PuzzleIdentifierObject.h"
#include "gameplay/puzzle/PuzzleObjectsData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Makes the cells of a puzzle item: for each part, a copy of the matching template of
// _puzzleCellObjectsData at the template's own placement, announced by _onCreatedPiece. The
// templates carry their positions; no layout is computed.
class PuzzleGameplayCellGenerator : public Engine::Behaviour,
                                    public IPuzzleCellGenerator<std::vector<Data::PuzzleIdentifierObject>> {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleGameplayCellGenerator>& t);

    // A new list of cells (those of a previous item stay until Dispose). A part that matches no
    // template, or whose template does not copy, gets no cell and one error line.
    void StartInitial(const Data::PuzzleItem& item) override;
    // The cells, each with its template's identifiers.
    std::vector<Data::PuzzleIdentifierObject> GetValue() override { return _cells; }
    // Destroys the cells and forgets them.
    void Dispose() override;

private:
    Engine::Ref<Data::PuzzleObjectsData> _puzzleCellObjectsData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorSceneObjectEvent _onCreatedPiece;
    std::vector<Data::PuzzleIdentifierObject> _cells;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
