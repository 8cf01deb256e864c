/*
 * When its scene starts, it finds the run's rate-us controller and raises MiniGameEntered, which
 * RateUs answers by raising its run count and stored count.
 */
#include "parents/rate/RateIncrementEnterGame.h"

#include "engine/core/Log.h"
#include "parents/rate/RateUs.h"

namespace Curova::Rate {

void RateIncrementEnterGame::Start() {
    RateUs* rateUs = RateUs::Instance();
    if (rateUs == nullptr) {
        Engine::Log::Warning("[RateIncrementEnterGame] No rate-us controller in the loaded scenes", this);
        return;
    }
    if (!rateUs->MiniGameEntered().empty()) rateUs->MiniGameEntered().Invoke();
}

}  // namespace Curova::Rate
