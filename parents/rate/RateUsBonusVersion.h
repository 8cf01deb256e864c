#pragma once

#include "engine/delegates/Delegate.h"
#include "parents/rate/RateUs.h"

namespace Curova::Rate {

// The rate-us variant with a review popup: once in an installation's life, at a menu opening
// after a mini-game entry in the run, it raises ShowRateUsPopup instead of a rating request. It
// makes up to three rating requests, and holds back the first while the bonus flag is on.
class RateUsBonusVersion : public RateUs {
public:
    static void Reflect(Engine::TypeBuilder<RateUsBonusVersion>& t);

    // Raised to show the review popup.
    static Engine::Delegate<>& ShowRateUsPopup();

protected:
    void OnAwakened() override;
    void OnDestroyed() override;
    Engine::Async::Task<bool> CanShowRatePopUpAsync() override;

private:
    Engine::Async::Task<bool> IsConditionReachedAsync();
    // The stored bonus flag; false while unknown.
    static bool BonusRateActive();
    void OnMenuOpened();
    bool CanShowRateUsPopup() const;

    bool _isRateUsPopupShownInSession = false;
};

}  // namespace Curova::Rate
