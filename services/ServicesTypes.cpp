#include "services/ServicesTypes.h"

#include "services/account/AccountTypes.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/network/NetworkTypes.h"
#include "services/network/scope/ScopeTypes.h"
#include "services/web/WebTypes.h"
#include "services/web/desktop/DesktopTypes.h"
#include "services/web/monetization/MonetizationTypes.h"
#include "services/web/plaxi/PlaxiTypes.h"

namespace Services {

void RegisterServicesTypes(Engine::TypeRegistry& registry) {
    Runtime::Network::RegisterNetworkTypes(registry);
    Runtime::Network::Scope::RegisterScopeTypes(registry);
    Monetization::Account::RegisterAccountTypes(registry);
    Analytics::RegisterAnalyticsTypes(registry);
    External::WV::RegisterWebTypes(registry);
    External::WV::Mock::RegisterDesktopTypes(registry);
    Runtime::Plaxi::RegisterPlaxiTypes(registry);
    Runtime::Monetization::RegisterMonetizationTypes(registry);
}

}  // namespace Services
