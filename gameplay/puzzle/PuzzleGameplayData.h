#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/BaseGameplayData.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// The gameplay data of one puzzle task: which puzzle item to build. The visualization reads the
// asset itself.
class PuzzleGameplayData : public CoreModule::Data::BaseGameplayData {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleGameplayData>& t) {
        t.Base<CoreModule::Data::BaseGameplayData>()
            .Field("_selectedPuzzleIndex", &PuzzleGameplayData::_selectedPuzzleIndex)
            .Method("ChangePuzzleIndex", &PuzzleGameplayData::ChangePuzzleIndex);
    }

    // Sends _selectedPuzzleIndex on PuzzleChannel's SelectedPuzzleItemIdSignal.
    void ChangePuzzleIndex();

    int SelectedPuzzleIndex() const { return _selectedPuzzleIndex; }

protected:
    bool IsVisualizationData() const override { return true; }

private:
    int _selectedPuzzleIndex = 0;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
