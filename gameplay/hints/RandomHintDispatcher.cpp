/*
 * Starts one idle hint picked by the randomizer, unless a hint is running or completed. DoAction
 * gathers the idle holders, lets the randomizer choose an index into that list and calls NextStep
 * on the holder found there.
 */
#include "gameplay/hints/RandomHintDispatcher.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace HintFramework::CoreModule::ActionHint {

void RandomHintDispatcher::Reflect(Engine::TypeBuilder<RandomHintDispatcher>& t) {
    t.Field("_randomizer", &RandomHintDispatcher::_randomizer)
        .Field("_hintHolders", &RandomHintDispatcher::_hintHolders)
        .Method("DoAction", &RandomHintDispatcher::DoAction);
}

void RandomHintDispatcher::DoAction() {
    std::vector<HintHolder*> idle;
    for (const Engine::Ref<HintHolder>& reference : _hintHolders) {
        HintHolder* holder = reference.Get();
        if (holder == nullptr) continue;
        // Leaves the whole method rather than skipping the holder: with holders idle, running,
        // idle, nothing starts.
        if (holder->IsRunning() || holder->IsCompleted()) return;
        idle.push_back(holder);
    }
    if (idle.empty()) return;
    auto* randomizer = _randomizer.Get();
    if (randomizer == nullptr) {
        Engine::Log::Error("[RandomHintDispatcher] No randomizer to pick a hint", this);
        return;
    }
    randomizer->SetMax(static_cast<int>(idle.size()));
    const int index = randomizer->GetIndex();
    // The index counts within idle, not _hintHolders: with holders gone, A, B the size is 2 and
    // index 1 means B. An index of 2 would read past the end, so it is logged and nothing starts.
    if (index < 0 || index >= static_cast<int>(idle.size())) {
        Engine::Log::Error("[RandomHintDispatcher] The randomizer picked " + std::to_string(index) + " of " +
                               std::to_string(idle.size()) + " hints",
                           this);
        return;
    }
    idle[static_cast<std::size_t>(index)]->NextStep();
}

}  // namespace HintFramework::CoreModule::ActionHint
