#pragma once

#include "parents/rate/RateUs.h"

namespace Curova::Rate {

// The rate-us variant that asks at most twice in an installation's life: the first request once
// enough runs and mini-game entries are counted, the second from a later run threshold on. A
// request's marker is stored as soon as its condition holds, whatever the parent then does.
class StandartRateUs : public RateUs {
public:
    static void Reflect(Engine::TypeBuilder<StandartRateUs>& t);

protected:
    Engine::Async::Task<bool> CanShowRatePopUpAsync() override;

private:
    Engine::Async::Task<bool> IsConditionReachedAsync();
};

}  // namespace Curova::Rate
