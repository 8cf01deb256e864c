#include "parents/ParentsTypes.h"

#include "parents/account/controller/AccountControllerTypes.h"
#include "parents/gate/GateTypes.h"
#include "parents/language/LanguageTypes.h"
#include "parents/popups/PopupsTypes.h"
#include "parents/privacy/PrivacyTypes.h"
#include "parents/rate/RateTypes.h"
#include "parents/screens/ScreensTypes.h"
#include "parents/settings/SettingsTypes.h"

namespace Parents {

void RegisterParentsTypes(Engine::TypeRegistry& registry) {
    Molarix::UI::RegisterScreensTypes(registry);
    Molarix::UI::RegisterPopupsTypes(registry);
    Molarix::UI::RegisterGateTypes(registry);
    Molarix::UI::RegisterSettingsTypes(registry);
    Molarix::UI::RegisterLanguageTypes(registry);
    Molarix::UI::RegisterPrivacyTypes(registry);
    Curova::Rate::RegisterRateTypes(registry);
    Monetization::Account::Controller::RegisterAccountControllerTypes(registry);
}

}  // namespace Parents
