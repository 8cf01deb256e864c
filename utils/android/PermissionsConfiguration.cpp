/*
 * Registers the private permission list as a field, so that the asset's data can fill it.
 */
#include "utils/android/PermissionsConfiguration.h"

#include "engine/data/TypeBuilder.h"

namespace Utils::AndroidPermissions {

void PermissionsConfiguration::Reflect(Engine::TypeBuilder<PermissionsConfiguration>& t) {
    t.Field("_permissions", &PermissionsConfiguration::_permissions);
}

}  // namespace Utils::AndroidPermissions
