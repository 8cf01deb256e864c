/*
 * Fans one registration call out to the screens, popups, rate and account-controller areas,
 * handing each the same registry, so a caller needs a single entry point.
 */
#include "parents/ParentsTypes.h"

#include "parents/account/controller/AccountControllerTypes.h"
#include "parents/popups/PopupsTypes.h"
#include "parents/rate/RateTypes.h"
#include "parents/screens/ScreensTypes.h"

namespace Parents {

void RegisterParentsTypes(Engine::TypeRegistry& registry) {
    Molarix::UI::RegisterScreensTypes(registry);
    Molarix::UI::RegisterPopupsTypes(registry);
    Curova::Rate::RegisterRateTypes(registry);
    Monetization::Account::Controller::RegisterAccountControllerTypes(registry);
}

}  // namespace Parents
