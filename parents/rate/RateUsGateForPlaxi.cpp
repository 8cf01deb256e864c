/*
 * Tells the current proxy to keep the banner away before the standard gate starts to show, and
 * releases it as soon as a hide starts, not when the hide has ended; with no proxy set the gate
 * works as usual.
 */
#include "parents/rate/RateUsGateForPlaxi.h"

#include "engine/data/TypeBuilder.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IPlaxiProxy.h"

namespace Runtime::Plaxi {
namespace {

void KeepBannerAway(bool away) {
    if (auto* proxy = Curova::Shell::CurrentInstance<Curova::Shell::IPlaxiProxy>::Get()) {
        proxy->BlockBanner(away);
        proxy->SetNonBannerArea(away);
    }
}

}  // namespace

void RateUsGateForPlaxi::Reflect(Engine::TypeBuilder<RateUsGateForPlaxi>& t) {
    t.Base<Curova::Rate::StandartRateUsGate>();
}

Engine::Async::Task<> RateUsGateForPlaxi::ShowAsync(Engine::Async::CancellationToken token) {
    KeepBannerAway(true);
    return StandartRateUsGate::ShowAsync(token);
}

Engine::Async::Task<> RateUsGateForPlaxi::HideAsync(Engine::Async::CancellationToken token) {
    // Reached from a close tap and from the end of the rate flow alike.
    KeepBannerAway(false);
    return StandartRateUsGate::HideAsync(token);
}

}  // namespace Runtime::Plaxi
