#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "gameplay/puzzle/PuzzleItem.h"
#include "gameplay/puzzle/PuzzleObjectsData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// The puzzles of an activity, their piece templates and the puzzle selected now. From its
// loading until it is destroyed it takes the index that PuzzleChannel's SelectedPuzzleItemIdSignal
// carries, when it names one of its items (others are ignored). The selection is shared by every
// user of the asset and starts at 0.
class PuzzleCollectionData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleCollectionData>& t);

    ~PuzzleCollectionData() override;
    void OnLoaded() override;

    void SetCurrentItemId(int value);
    int CurrentSelectedItemId() const { return _currentSelectedItemId; }
    const std::vector<PuzzleItem>& PuzzleItems() const { return _puzzleItems; }
    // The piece template of each part of `item` (see PuzzleObjectsData); all null without a catalogue.
    std::vector<const PuzzleIdentifierObject*> GetPieceByPuzzleItem(const PuzzleItem& item) const;

private:
    Engine::Ref<PuzzleObjectsData> _objectsData;
    std::vector<PuzzleItem> _puzzleItems;
    int _currentSelectedItemId = 0;
    bool _listening = false;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
