#pragma once

#include <vector>

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// One puzzle: its parts, in order, each named by its identifiers.
class PuzzleItem {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleItem>& t) { t.Field("_identifiers", &PuzzleItem::_identifiers); }

    const std::vector<CoreModule::Data::IdentifiersData>& Identifiers() const { return _identifiers; }

private:
    std::vector<CoreModule::Data::IdentifiersData> _identifiers;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
