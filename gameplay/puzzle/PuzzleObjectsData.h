#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "gameplay/puzzle/PuzzleIdentifierObject.h"
#include "gameplay/puzzle/PuzzleItem.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// A catalogue of templates with their identifiers: one catalogue for the pieces of an activity,
// another for their cells. Entries are valid while the asset lives.
class PuzzleObjectsData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleObjectsData>& t);

    // The first entry whose identifiers share a selected identifier with `puzzleId`, or null.
    const PuzzleIdentifierObject* GetTemplateByIdentifier(const CoreModule::Data::IdentifiersData& puzzleId) const;
    // The entry of each part of `item`, in part order (null for a part that matches none).
    std::vector<const PuzzleIdentifierObject*> GetPieceTemplatesByPuzzleItem(const PuzzleItem& item) const;

    const std::vector<PuzzleIdentifierObject>& PuzzleIdentifierObjects() const { return _puzzleIdentifierObjects; }

private:
    std::vector<PuzzleIdentifierObject> _puzzleIdentifierObjects;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
