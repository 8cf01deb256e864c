/*
 * Makes the alert loadable from content by its type name, which must match the scenes' string.
 */
#include "parents/privacy/PrivacyTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/privacy/PrivacyPolicyAlert.h"

namespace Molarix::UI {

void RegisterPrivacyTypes(Engine::TypeRegistry& registry) {
    registry.Register<PrivacyPolicyAlert>("Molarix.UI.PrivacyPolicyAlert");
}

}  // namespace Molarix::UI
