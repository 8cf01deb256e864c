/*
 * Matches puzzle parts to catalogue entries with one linear search per part, so two equal parts
 * get the same entry twice.
 */
#include "gameplay/puzzle/PuzzleObjectsData.h"

#include <algorithm>

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

void PuzzleObjectsData::Reflect(Engine::TypeBuilder<PuzzleObjectsData>& t) {
    t.Field("_puzzleIdentifierObjects", &PuzzleObjectsData::_puzzleIdentifierObjects);
}

const PuzzleIdentifierObject* PuzzleObjectsData::GetTemplateByIdentifier(
    const CoreModule::Data::IdentifiersData& puzzleId) const {
    const auto found = std::ranges::find_if(_puzzleIdentifierObjects, [&](const PuzzleIdentifierObject& entry) {
        return entry.IdentifiersData().Compare(puzzleId.SelectedIdentifiers());
    });
    // The pointer leads into the vector itself, so adding or replacing entries would invalidate
    // it.
    return found != _puzzleIdentifierObjects.end() ? &*found : nullptr;
}

std::vector<const PuzzleIdentifierObject*> PuzzleObjectsData::GetPieceTemplatesByPuzzleItem(const PuzzleItem& item) const {
    std::vector<const PuzzleIdentifierObject*> templates;
    templates.reserve(item.Identifiers().size());
    // A part without a match still adds its null. Skipping it would shift the later entries, and
    // templates[i] would no longer belong to part i.
    for (const auto& identifiers : item.Identifiers()) templates.push_back(GetTemplateByIdentifier(identifiers));
    return templates;
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
