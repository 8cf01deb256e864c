/*
 * Lays out a group of transforms from a randomly chosen stored arrangement whenever the component
 * is enabled. Missing data or short lists lead to a warning, and the transforms not covered stay
 * where they are.
 */
#include "game/common/components/SelectionBacterialPositions.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace Common {

void SelectionBacterialPositions::Reflect(Engine::TypeBuilder<SelectionBacterialPositions>& t) {
    t.Field("_bacterialPositionData", &SelectionBacterialPositions::_bacterialPositionData)
        .Field("_bacterials", &SelectionBacterialPositions::_bacterials);
}

void SelectionBacterialPositions::OnEnable() {
    const BacterialPositionData* data = _bacterialPositionData.Get();
    if (data == nullptr || data->Sets().empty()) {
        Engine::Log::Warning("[SelectionBacterialPositions] No arrangements: the germs keep their places", this);
        return;
    }
    const auto& sets = data->Sets();
    // The result is used directly as an index, which is why an empty list has to be turned away
    // first.
    const BacterialPositionSet& set = sets[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sets.size())))];
    // The shortest list sets the limit, so no index runs past an end: 5 germs, 4 positions and 3
    // rotations place 3.
    const std::size_t placed = std::min({_bacterials.size(), set.Positions.size(), set.Rotation.size()});
    for (std::size_t i = 0; i < placed; ++i) {
        // An empty slot is skipped but uses up its entry and still counts as placed.
        if (Engine::Transform* germ = _bacterials[i].Get()) {
            germ->SetLocalPosition(set.Positions[i]);
            germ->SetLocalEulerAngles(set.Rotation[i]);
        }
    }
    if (placed < _bacterials.size()) {
        Engine::Log::Warning("[SelectionBacterialPositions] The arrangement places " + std::to_string(placed) + " of " +
                                 std::to_string(_bacterials.size()) + " germs; the others keep their places",
                             this);
    }
}

}  // namespace Common
