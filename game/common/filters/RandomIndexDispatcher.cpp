/*
 * Asks a randomizer for an index and raises the event with the entry found there, so listeners
 * receive the entry's value and not its position.
 */
#include "game/common/filters/RandomIndexDispatcher.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::EndPattern {

void RandomIndexDispatcher::Reflect(Engine::TypeBuilder<RandomIndexDispatcher>& t) {
    t.Field("_indexes", &RandomIndexDispatcher::_indexes)
        .Field("_randomizer", &RandomIndexDispatcher::_randomizer)
        .Field("_randomInvoked", &RandomIndexDispatcher::_randomInvoked)
        .Method("Initialize", &RandomIndexDispatcher::Initialize)
        .Method("SetRandom", &RandomIndexDispatcher::SetRandom);
}

void RandomIndexDispatcher::Initialize() {
    // Three entries set the maximum to 3. It is not updated when the entries change, and without a
    // randomizer nothing happens.
    if (auto* randomizer = _randomizer.Get()) randomizer->SetMax(static_cast<int>(_indexes.size()));
}

void RandomIndexDispatcher::SetRandom() {
    auto* randomizer = _randomizer.Get();
    if (randomizer == nullptr) {
        Engine::Log::Warning("[RandomIndexDispatcher] No randomizer: nothing raised", this);
        return;
    }
    const int index = randomizer->GetIndex();
    // The randomizer's maximum may differ from the number of entries, so the index is checked
    // here: with two entries, index 2 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= _indexes.size()) {
        Engine::Log::Warning("[RandomIndexDispatcher] Index " + std::to_string(index) + " is outside the " +
                                 std::to_string(_indexes.size()) + " entries: nothing raised",
                             this);
        return;
    }
    _randomInvoked.Invoke(_indexes[static_cast<std::size_t>(index)]);
}

}  // namespace Curova::EndPattern
