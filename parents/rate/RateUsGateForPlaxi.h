#pragma once

#include "parents/rate/StandartRateUsGate.h"

namespace Runtime::Plaxi {

// The arithmetic rate gate that keeps the placement banner away while it is on screen: showing it
// first blocks the banner and marks the screen as one without banner (through the scenes'
// placement proxy, when there is one), hiding it undoes both; the rest is the standard gate's.
class RateUsGateForPlaxi : public Curova::Rate::StandartRateUsGate {
public:
    static void Reflect(Engine::TypeBuilder<RateUsGateForPlaxi>& t);

protected:
    Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token) override;
    Engine::Async::Task<> HideAsync(Engine::Async::CancellationToken token) override;
};

}  // namespace Runtime::Plaxi
